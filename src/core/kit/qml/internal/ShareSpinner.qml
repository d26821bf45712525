import QtQuick

// A small turning arc: the share button's progress spinner.
Canvas {
    id: spinner

    property color color
    property real strokeWidth: 2

    onColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.lineWidth = strokeWidth
        ctx.lineCap = "round"
        ctx.strokeStyle = color
        ctx.beginPath()
        const r = (Math.min(width, height) - strokeWidth) / 2
        ctx.arc(width / 2, height / 2, r, 0, Math.PI * 1.5)
        ctx.stroke()
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }
}
