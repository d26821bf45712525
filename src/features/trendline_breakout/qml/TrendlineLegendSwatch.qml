import QtQuick

// A 16 by 8 line sample: solid, or dashes 3 long every 5.
Canvas {
    id: swatch

    property color colour: "black"
    property bool dashed: false

    implicitWidth: 16
    implicitHeight: 8
    Accessible.ignored: true

    onColourChanged: requestPaint()
    onDashedChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = colour
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        const step = dashed ? 5 : width
        for (let x = 0; x < width; x += step) {
            ctx.beginPath()
            ctx.moveTo(x, height / 2)
            ctx.lineTo(dashed ? Math.min(x + 3, width) : width, height / 2)
            ctx.stroke()
        }
    }
}
