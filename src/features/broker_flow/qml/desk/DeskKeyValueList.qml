import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Label and value lines on the faint tint, 32 high, a hairline between them.
//   DeskKeyValueList { rows: [{ label: "Net", value: "+200", color: DeskPalette.gain }] }
Rectangle {
    id: list

    property var rows: []

    implicitHeight: lines.implicitHeight
    radius: 10
    color: DeskControls.neutralFill

    Column {
        id: lines
        width: list.width
        Repeater {
            model: list.rows
            Item {
                required property var modelData
                required property int index
                width: list.width
                height: 32
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.right: value.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.label.size(12.5).weight(500).color(DeskPalette.textSecondary)
                }
                AppText {
                    id: value
                    objectName: "deskKeyValue" + index
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.value
                    textFormat: Text.PlainText
                    style: DeskText.number.size(13).weight(600).color(
                        modelData.color !== undefined && modelData.color !== null ? modelData.color : DeskPalette.text)
                }
                Rectangle {
                    objectName: "deskKeyValueDivider" + index
                    visible: index < list.rows.length - 1
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.alpha(DeskPalette.text, 0.08)
                }
            }
        }
    }
}
