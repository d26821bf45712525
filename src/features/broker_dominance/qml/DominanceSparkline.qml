import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A stock's closes as a line over a fading area, the last close dotted;
// flat closes lie along the bottom.
Canvas {
    id: spark

    property var closes: []
    property color tint: AppColors.gain

    implicitHeight: DesignMetrics.w(64)
    onClosesChanged: requestPaint()
    onTintChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const n = closes.length
        if (n < 2 || width <= 0 || height <= 0)
            return
        let low = closes[0], high = closes[0]
        for (let i = 1; i < n; ++i) {
            low = Math.min(low, closes[i])
            high = Math.max(high, closes[i])
        }
        let range = high - low
        if (range < 1e-9)
            range = 1
        const step = width / (n - 1)
        const yOf = v => height - (v - low) / range * height
        ctx.beginPath()
        ctx.moveTo(0, yOf(closes[0]))
        for (let i = 1; i < n; ++i)
            ctx.lineTo(i * step, yOf(closes[i]))
        ctx.lineTo(width, height)
        ctx.lineTo(0, height)
        ctx.closePath()
        const fill = ctx.createLinearGradient(0, 0, 0, height)
        fill.addColorStop(0, Qt.rgba(tint.r, tint.g, tint.b, 0.22))
        fill.addColorStop(1, Qt.rgba(tint.r, tint.g, tint.b, 0))
        ctx.fillStyle = fill
        ctx.fill()
        ctx.beginPath()
        ctx.moveTo(0, yOf(closes[0]))
        for (let i = 1; i < n; ++i)
            ctx.lineTo(i * step, yOf(closes[i]))
        ctx.strokeStyle = tint
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.stroke()
        ctx.beginPath()
        ctx.arc((n - 1) * step, yOf(closes[n - 1]), 2.6, 0, 2 * Math.PI)
        ctx.fillStyle = tint
        ctx.fill()
    }
}
