import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The growth of a SIP: the value under a green area, the money paid in as
// a line, four value grid lines and year marks (at most about six).
Canvas {
    id: chart

    // {value: [balance per month], invested: [paid in so far per month]}
    property var plan: null
    readonly property color valueColor: DeskPalette.brandGreen
    readonly property color investedColor: DeskPalette.textMuted
    readonly property color gridColor: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
    readonly property font labelFont: DeskText.caption.font

    onPlanChanged: requestPaint()
    onGridColorChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const values = plan ? plan.value : []
        const n = values.length
        if (n === 0)
            return
        const W = width, H = height, B = H - 18, L = 58
        const last = values[n - 1]
        const max = last > 0 ? last : 1
        const x = i => n === 1 ? W : L + i * (W - L) / (n - 1)
        const y = v => B - v / max * B
        ctx.font = labelFont.pixelSize + "px '" + labelFont.family + "'"
        ctx.textBaseline = "middle"
        for (let k = 0; k <= 3; ++k) {
            const gy = B - k * B / 3
            ctx.fillStyle = gridColor
            ctx.fillRect(L, gy, W - L, 1)
            ctx.fillStyle = investedColor
            ctx.textAlign = "right"
            ctx.fillText(DeskFormat.compact(max * k / 3), L - 8, gy)
        }
        const gradient = ctx.createLinearGradient(0, 0, 0, B)
        gradient.addColorStop(0, Qt.rgba(valueColor.r, valueColor.g, valueColor.b, 0.24))
        gradient.addColorStop(1, Qt.rgba(valueColor.r, valueColor.g, valueColor.b, 0))
        ctx.beginPath()
        ctx.moveTo(x(0), B)
        for (let i = 0; i < n; ++i)
            ctx.lineTo(x(i), y(values[i]))
        ctx.lineTo(W, B)
        ctx.closePath()
        ctx.fillStyle = gradient
        ctx.fill()
        const line = (list, colour, lineWidth) => {
            ctx.beginPath()
            for (let i = 0; i < n; ++i)
                i === 0 ? ctx.moveTo(x(i), y(list[i])) : ctx.lineTo(x(i), y(list[i]))
            ctx.strokeStyle = colour
            ctx.lineWidth = lineWidth
            ctx.lineJoin = "round"
            ctx.stroke()
        }
        line(plan.invested, investedColor, 1.5)
        line(values, valueColor, 2)
        const years = Math.ceil(n / 12)
        const step = years > 6 ? Math.ceil(years / 6) : 1
        ctx.fillStyle = investedColor
        ctx.textAlign = "left"
        ctx.textBaseline = "top"
        for (let h = step; h <= years; h += step) {
            const label = "Y" + h
            const w = ctx.measureText(label).width
            const cx = x(Math.min(h * 12 - 1, n - 1))
            ctx.fillText(label, Math.max(L, Math.min(W - w, cx - w / 2)), B + 4)
        }
    }
}
