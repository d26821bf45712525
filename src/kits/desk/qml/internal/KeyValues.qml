import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The key-value block of the stock quick view: rows of [key, value] on the
// neutral fill, a hairline between rows.
DeskShape {
    id: block

    property var pairs: [] // [[key, value], ...] in order

    implicitWidth: 240
    implicitHeight: pairs.length * 32
    radius: 10
    color: DeskControls.neutralFill

    Column {
        anchors.fill: parent

        // By count: new figures for the same keys (a live tick) update the
        // rows in place rather than making them anew.
        Repeater {
            model: block.pairs.length

            Item {
                required property int index
                readonly property var modelData: block.pairs[index] || ["", ""]
                width: block.width
                height: 32

                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData[0]
                    style: DeskText.label.size(12.5).weight(500)
                }

                AppText {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData[1]
                    style: DeskText.number.size(13).weight(600)
                }

                Rectangle {
                    objectName: "keyValueHairline"
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 1
                    visible: parent.index < block.pairs.length - 1
                    color: DeskPalette.hairline
                }
            }
        }
    }
}
