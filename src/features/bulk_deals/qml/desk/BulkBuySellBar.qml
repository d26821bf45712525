import QtQuick
import QtQuick.Controls
import Tessaron.Desk

// Bought against sold: a gain part of weight round(bought share × 1000), a
// 2-wide gap when both are there, the loss part; nothing when neither is.
Item {
    id: bar

    property real bought: 0
    property real sold: 0
    property real barHeight: 6
    property real rightGap: 16
    property string tooltip: ""

    readonly property real total: bought + sold
    readonly property int gainWeight: total > 0 ? Math.round(bought / total * 1000) : 0
    readonly property int lossWeight: total > 0 ? 1000 - gainWeight : 0
    readonly property real room: Math.max(0, width - rightGap - (gainWeight > 0 && lossWeight > 0 ? 2 : 0))

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    implicitHeight: barHeight
    height: barHeight
    visible: total > 0

    Row {
        spacing: bar.gainWeight > 0 && bar.lossWeight > 0 ? 2 : 0
        Rectangle {
            objectName: "buyPart"
            visible: bar.gainWeight > 0
            width: bar.room * bar.gainWeight / 1000
            height: bar.barHeight
            radius: bar.barHeight / 2
            color: DeskPalette.gain
        }
        Rectangle {
            objectName: "sellPart"
            visible: bar.lossWeight > 0
            width: bar.room * bar.lossWeight / 1000
            height: bar.barHeight
            radius: bar.barHeight / 2
            color: DeskPalette.loss
        }
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && bar.tooltip.length > 0
    ToolTip.delay: 500
    ToolTip.text: bar.tooltip
}
