import QtQuick
import Tessaron.Theme

// The break in miniature: the dashed line rising or falling, the price path
// crossing it (a break) or coming to rest on it (near), and the end dot.
Canvas {
    id: schematic

    property bool bullish: true
    property bool breaks: true
    property bool rising: true
    property color colour: AppColors.gain
    readonly property color lineColour: AppColors.textTertiary

    implicitWidth: 96
    implicitHeight: 64
    Accessible.ignored: true

    onBullishChanged: requestPaint()
    onBreaksChanged: requestPaint()
    onRisingChanged: requestPaint()
    onColourChanged: requestPaint()
    onLineColourChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const W = width, H = height, mid = H / 2
        const from = rising ? [6, H - 6] : [6, 10]
        const to = rising ? [W - 6, 10] : [W - 6, H - 6]
        const length = Math.hypot(to[0] - from[0], to[1] - from[1])
        ctx.strokeStyle = lineColour
        ctx.lineWidth = 1.4
        if (length > 0) {
            const dx = (to[0] - from[0]) / length, dy = (to[1] - from[1]) / length
            for (let at = 0; at < length; at += 7) {
                const end = Math.min(at + 4, length)
                ctx.beginPath()
                ctx.moveTo(from[0] + dx * at, from[1] + dy * at)
                ctx.lineTo(from[0] + dx * end, from[1] + dy * end)
                ctx.stroke()
            }
        }
        const b = bullish
        const path = breaks
            ? [[6, b ? H - 8 : 8], [0.42 * W, mid + (b ? 6 : -6)], [0.66 * W, mid + (b ? -2 : 2)], [W - 6, b ? 8 : H - 8]]
            : [[6, b ? H - 10 : 10], [0.45 * W, mid + (b ? 4 : -4)], [0.7 * W, mid + (b ? 1 : -1)], [W - 6, mid]]
        ctx.strokeStyle = colour
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        ctx.moveTo(path[0][0], path[0][1])
        for (let i = 1; i < path.length; ++i)
            ctx.lineTo(path[i][0], path[i][1])
        ctx.stroke()
        const last = path[path.length - 1]
        ctx.fillStyle = colour
        ctx.beginPath()
        ctx.arc(last[0], last[1], 4, 0, 2 * Math.PI)
        ctx.fill()
        ctx.globalAlpha = 0.22
        ctx.beginPath()
        ctx.arc(last[0], last[1], 7, 0, 2 * Math.PI)
        ctx.fill()
    }
}
