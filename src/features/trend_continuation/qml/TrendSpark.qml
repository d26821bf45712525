import QtQuick
import Tessaron.TrendContinuation

// The four-point swing zigzag (valley, peak, valley, peak, oldest first) with
// dots on the peaks; a neutral wave for a row without its swings.
Canvas {
    id: spark

    property var row: null
    property color tone: "gray"

    readonly property var points: row && width > 0 && height > 0 ? TrendKit.sparkPoints(row, width, height) : []

    onPointsChanged: requestPaint()
    onToneChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (points.length < 2)
            return
        ctx.strokeStyle = tone
        ctx.fillStyle = tone
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        ctx.moveTo(points[0].x, points[0].y)
        for (let i = 1; i < points.length; ++i)
            ctx.lineTo(points[i].x, points[i].y)
        ctx.stroke()
        if (points.length !== 4)
            return
        for (const i of [1, 3]) {
            ctx.beginPath()
            ctx.arc(points[i].x, points[i].y, 2.2, 0, 2 * Math.PI)
            ctx.fill()
        }
    }
}
