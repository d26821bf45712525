import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// One star of the rating: filled from its number up, an outline below. A
// filled star grows to 1.12 with an overshoot, later stars a little later.
DeskAccessibleButton {
    id: star

    required property int number
    property int rating: 0
    property real size: DesignMetrics.w(44)
    readonly property bool filled: rating >= number

    implicitWidth: size
    implicitHeight: size
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: number + (number > 1 ? " stars" : " star")
    Accessible.checkable: true
    Accessible.checked: filled
    checkable: false

    contentItem: Item {
        Canvas {
            id: drawing
            anchors.centerIn: parent
            width: star.size * 0.86
            height: width
            scale: star.filled ? 1.12 : 1.0
            antialiasing: true
            readonly property color tint: star.filled ? "#F5B301" : AppColors.textTertiary
            onTintChanged: requestPaint()
            onWidthChanged: requestPaint()
            Connections {
                target: star
                function onFilledChanged() { drawing.requestPaint() }
            }
            Behavior on scale {
                NumberAnimation { duration: 260 + 45 * (star.number - 1); easing.type: Easing.OutBack }
            }
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const w = width, c = w / 2, line = Math.max(1.5, star.size * 0.05)
                const outer = w / 2 - line, inner = outer * 0.45
                ctx.beginPath()
                for (let i = 0; i <= 10; ++i) {
                    const r = i % 2 === 0 ? outer : inner
                    const a = -Math.PI / 2 + i * Math.PI / 5
                    const x = c + r * Math.cos(a), y = c + 0.06 * w + r * Math.sin(a)
                    if (i === 0)
                        ctx.moveTo(x, y)
                    else
                        ctx.lineTo(x, y)
                }
                ctx.closePath()
                ctx.lineJoin = "round"
                ctx.lineWidth = line
                ctx.strokeStyle = tint
                ctx.stroke()
                if (star.filled) {
                    ctx.fillStyle = tint
                    ctx.fill()
                }
            }
        }
    }
    background: Rectangle {
        radius: width / 2
        color: "transparent"
        border.width: star.visualFocus ? 2 : 0
        border.color: AppColors.brandGreen
    }
}
