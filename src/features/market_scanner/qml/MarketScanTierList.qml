import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.MarketScanner

// The desktop's company sizes: a check box, the size and its count per tier.
Column {
    id: list

    property var tiers: []
    property var chosen: []
    property var counts: ({})
    property var toggleAction: null

    MarketScanTones { id: tones }

    spacing: 2

    Repeater {
        model: list.tiers
        delegate: DeskHover {
            id: tierRow
            required property string modelData
            readonly property bool isChosen: list.chosen.indexOf(modelData) >= 0
            readonly property color tint: modelData === "high" ? DeskControls.brandText
                                          : modelData === "mid" ? DeskPalette.blue : DeskPalette.amber
            objectName: "tier_" + modelData
            width: list.width
            radius: 7
            padding: 8
            selected: isChosen
            selectedColor: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0x1F / 255) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0x17 / 255)
            tooltip: MarketScanWords.tierHint(modelData)
            tapAction: () => { if (typeof list.toggleAction === "function") list.toggleAction(modelData) }
            Row {
                spacing: 10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    radius: 4
                    color: tierRow.isChosen ? tierRow.tint : "transparent"
                    border.width: 1.4
                    border.color: tierRow.isChosen ? tierRow.tint : (DeskPalette.isDark ? "#26384E" : "#CBD5E1")
                    Behavior on color { ColorAnimation { duration: 120 } }
                    AppIcon {
                        anchors.centerIn: parent
                        visible: tierRow.isChosen
                        name: "check"
                        size: 11
                        color: "white"
                    }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: list.width - 16 - 16 - 10 - (count.visible ? count.implicitWidth : 0)
                    text: MarketScanWords.tierLabel(modelData)
                    style: DeskText.body.weight(tierRow.isChosen ? 600 : 500)
                               .color(tierRow.isChosen ? DeskPalette.text : DeskPalette.textSecondary)
                }
                DeskCount {
                    id: count
                    anchors.verticalCenter: parent.verticalCenter
                    visible: list.counts[modelData] !== undefined
                    count: list.counts[modelData] ?? 0
                    active: tierRow.isChosen
                }
            }
        }
    }
}
