import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Label and value lines in a bordered box: facts are { label, value, color }
// with the value already formatted. No facts: nothing, no space.
//   DeskScanFacts { facts: [{ label: "RSI (14)", value: "27.4", color: DeskPalette.loss }] }
Rectangle {
    id: factsBox

    property var facts: []

    visible: facts.length > 0
    implicitHeight: visible ? list.implicitHeight + 2 : 0
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: DeskPalette.border

    Column {
        id: list
        x: 1
        y: 1
        width: factsBox.width - 2
        Repeater {
            model: factsBox.facts
            delegate: Item {
                required property var modelData
                required property int index
                width: list.width
                height: Math.max(32, value.implicitHeight + 12)
                AppText {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: (parent.width - 24 - 10) * 2 / 5
                    text: modelData.label
                    style: DeskText.label.size(12).weight(500)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    id: value
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: (parent.width - 24 - 10) * 3 / 5
                    horizontalAlignment: Text.AlignRight
                    text: modelData.value
                    style: DeskText.number.size(13).weight(600)
                                       .color(modelData.color ? DeskPalette.fromApp(modelData.color) : DeskPalette.text)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Rectangle {
                    visible: index < factsBox.facts.length - 1
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0x14 / 255)
                                              : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0x14 / 255)
                }
            }
        }
    }
}
