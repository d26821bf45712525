import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.PremiumContent

// A pick's levels, highest first, with the reference price in its place
// among them and each level's distance from it.
TradeLabBox {
    id: ladder
    objectName: "tradeLabLadder"
    // [{label, price, tone, reached}]
    property var levels: []
    property real reference: 0
    property bool fromAlert: false
    readonly property var rows: TradeLab.ladder(levels, reference)
    TradeLabTones { id: tones }

    width: parent ? parent.width : 0
    height: column.height + 6
    Column {
        id: column
        y: 3
        width: parent.width
        Repeater {
            model: ladder.rows
            Item {
                required property var modelData
                objectName: modelData.isReference ? "tradeLabReference" : "tradeLabLevel_" + modelData.label
                width: column.width
                height: modelData.isReference ? 30 : 32
                Rectangle {
                    visible: parent.modelData.isReference
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    radius: 7
                    color: DeskPalette.selected
                }
                Row {
                    x: parent.modelData.isReference ? 8 : 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: parent.modelData.isReference ? 2 : 9
                    Rectangle { visible: !parent.parent.modelData.isReference; width: 3; height: 14; radius: 2; color: tones.of(parent.parent.modelData.tone); anchors.verticalCenter: parent.verticalCenter }
                    AppIcon { visible: parent.parent.modelData.isReference; name: "crosshair"; size: 13; color: DeskControls.brandText; anchors.verticalCenter: parent.verticalCenter }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.parent.modelData.isReference ? (ladder.fromAlert ? "Alert price" : "LTP") : parent.parent.modelData.label
                        style: parent.parent.modelData.isReference ? DeskText.label.size(12.5).weight(600).color(DeskPalette.text)
                                                                   : DeskText.label.size(12.5).color(DeskPalette.textSecondary)
                    }
                    AppIcon {
                        visible: !parent.parent.modelData.isReference && parent.parent.modelData.reached === true
                        name: "check-circle"
                        size: 12
                        color: tones.of(parent.parent.modelData.tone)
                        anchors.verticalCenter: parent.verticalCenter
                        ToolTip.visible: reachedHover.hovered
                        ToolTip.text: "Reached"
                        HoverHandler { id: reachedHover }
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.parent.modelData.price > 0 ? DeskFormat.price(parent.parent.modelData.price) : "-"
                        style: parent.parent.modelData.isReference ? DeskText.number.weight(700) : DeskText.number.color(tones.of(parent.parent.modelData.tone))
                    }
                    AppText {
                        width: 62
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        readonly property var d: parent.parent.modelData.isReference ? undefined : parent.parent.modelData.distance
                        text: parent.parent.modelData.isReference ? "" : d === null || d === undefined ? "-" : DeskFormat.percent(d)
                        style: DeskText.numberSmall.color(d === null || d === undefined ? DeskPalette.textMuted : DeskPalette.textSecondary)
                    }
                }
            }
        }
    }
}
