import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.AiWatchlist

// A horizontal meter with a knob riding the fill, and the five band names under it.
Item {
    id: meter
    property int score: 0
    property real progress: 1
    property real barHeight: 12

    readonly property string colorKey: AiWatchlistWords.scoreColorKey(score)
    readonly property color tint: colorKey === "gain" ? AppColors.gain : colorKey === "loss" ? AppColors.loss : colorKey
    readonly property real fraction: Math.max(0, Math.min(1, score / 100))
    readonly property real fill: fraction * Math.max(0, Math.min(1, progress)) * width
    readonly property var bands: ["Weak", "Neutral", "Solid", "Strong", "Elite"]

    implicitHeight: barArea.height + DesignMetrics.w(6) + names.height

    Item {
        id: barArea
        width: parent.width
        height: meter.barHeight + 12
        Rectangle {
            y: 6
            width: parent.width
            height: meter.barHeight
            radius: height / 2
            color: AppColors.withOpacityFactor(AppColors.border, 0.5)
        }
        Rectangle {
            objectName: "meterFill"
            y: 6
            width: meter.fill
            height: meter.barHeight
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: AppColors.withOpacityFactor(meter.tint, 0.55) }
                GradientStop { position: 1; color: meter.tint }
            }
        }
        Rectangle {
            objectName: "meterKnob"
            x: Math.max(0, Math.min(meter.fill - 12, meter.width - 24))
            y: 0
            width: 24
            height: 24
            radius: 12
            color: AppColors.background
            border.width: 2.4
            border.color: meter.tint
            Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: meter.tint }
        }
    }
    Row {
        id: names
        anchors.top: barArea.bottom
        anchors.topMargin: DesignMetrics.w(6)
        width: parent.width
        Repeater {
            model: meter.bands
            AppText {
                required property string modelData
                required property int index
                width: names.width / 5
                horizontalAlignment: index === 0 ? Text.AlignLeft : index === 4 ? Text.AlignRight : Text.AlignHCenter
                text: modelData
                readonly property bool mine: AiWatchlistWords.scoreLabel(meter.score) === modelData
                style: mine ? AppTextStyle.text11Bold.color(meter.tint) : AppTextStyle.text11Medium.textTertiary
            }
        }
    }
}
