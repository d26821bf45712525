import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Label and value rows in a faintly tinted box, a divider between rows.
//   SmFacts { facts: [{ label: "Brokers", value: "12" }, { label: "Net", value: "+Rs 4 K", color: DeskPalette.gain }] }
// A fact may give `valueView` (a Component) in place of its value text.
Rectangle {
    id: box

    property var facts: []

    implicitHeight: column.implicitHeight
    radius: 10
    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.05)

    Column {
        id: column
        width: parent.width
        Repeater {
            model: box.facts
            Item {
                required property var modelData
                required property int index
                width: column.width
                height: 32
                AppText {
                    id: label
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    textFormat: Text.PlainText
                    style: DeskText.label.size(12.5).weight(500).color(DeskPalette.textSecondary)
                }
                AppText {
                    objectName: "smFactValue" + index
                    visible: !modelData.valueView
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.left: label.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: modelData.value ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.number.size(13).weight(600).color(modelData.color ?? DeskPalette.text)
                }
                Loader {
                    active: !!modelData.valueView
                    sourceComponent: modelData.valueView ?? null
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    visible: index < box.facts.length - 1
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    height: 1
                    color: DeskPalette.hairline
                }
            }
        }
    }
}
