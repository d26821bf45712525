import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.VolumeScanner

// A stock's volume history: one bar per session in the day's price colour
// (the latest at full strength), each day's average as one line; the scale
// leaves room for the average times the spike threshold.
Canvas {
    id: chart

    property var points: [] // as seriesFor() gives them
    property real threshold: 2
    property color baselineColor: AppColors.withOpacityFactor(AppColors.border, 0.5)
    property color averageColor: AppColors.brandGreen
    property color upColor: AppColors.brandGreen
    property color downColor: AppColors.loss
    property color otherColor: AppColors.textTertiary

    // The shapes in this size; tests read them.
    readonly property var layout: VolumeKit.seriesLayout(points, threshold, width, height)

    onLayoutChanged: requestPaint()
    onBaselineColorChanged: requestPaint()
    onAverageColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const shapes = chart.layout
        if (shapes.bars.length === 0)
            return
        ctx.lineWidth = 0.8
        ctx.strokeStyle = chart.baselineColor
        ctx.beginPath()
        ctx.moveTo(0, shapes.baseline)
        ctx.lineTo(width, shapes.baseline)
        ctx.stroke()

        for (const bar of shapes.bars) {
            if (bar.height <= 0)
                continue
            const r = Math.min(shapes.radius, bar.height, bar.width / 2)
            ctx.globalAlpha = bar.opacity
            ctx.fillStyle = bar.direction === "bullish" ? chart.upColor
                : bar.direction === "bearish" ? chart.downColor : chart.otherColor
            ctx.beginPath()
            ctx.moveTo(bar.x, bar.y + bar.height)
            ctx.lineTo(bar.x, bar.y + r)
            ctx.arcTo(bar.x, bar.y, bar.x + r, bar.y, r)
            ctx.lineTo(bar.x + bar.width - r, bar.y)
            ctx.arcTo(bar.x + bar.width, bar.y, bar.x + bar.width, bar.y + r, r)
            ctx.lineTo(bar.x + bar.width, bar.y + bar.height)
            ctx.closePath()
            ctx.fill()
        }
        ctx.globalAlpha = 1
        if (shapes.average.length > 1) {
            ctx.lineWidth = 2.2
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = chart.averageColor
            ctx.beginPath()
            ctx.moveTo(shapes.average[0].x, shapes.average[0].y)
            for (let i = 1; i < shapes.average.length; ++i)
                ctx.lineTo(shapes.average[i].x, shapes.average[i].y)
            ctx.stroke()
        }
    }
}
