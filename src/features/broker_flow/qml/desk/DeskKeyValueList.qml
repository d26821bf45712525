import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Label and value rows, a hairline between them.
//   DeskKeyValueList { rows: [{ label: "Net", value: "+200", color: DeskPalette.gain }] }
Column {
    id: list

    property var rows: []

    Repeater {
        model: list.rows
        Item {
            required property var modelData
            required property int index
            width: list.width
            height: 30
            AppText {
                anchors.left: parent.left
                anchors.right: value.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label
                elide: Text.ElideRight
                style: DeskText.label
            }
            AppText {
                id: value
                objectName: "deskKeyValue" + index
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.value
                style: DeskText.number.color(modelData.color !== undefined && modelData.color !== null ? modelData.color
                                                                                                  : DeskPalette.text)
            }
            Rectangle {
                visible: index < list.rows.length - 1
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: DeskPalette.hairline
            }
        }
    }
}
