import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One breadth figure on a hover surface: a dot, a label and the count ("-"
// when absent, a 0 muted).
DeskHover {
    id: item

    property color dot: DeskPalette.neutral
    property string label
    property var count: null

    readonly property bool hasCount: count !== null && count !== undefined

    accessibleName: label + " " + (hasCount ? DeskFormat.whole(count) : "-")
    implicitHeight: 30
    radius: 6

    Item {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            color: item.dot
        }
        AppText {
            x: 15
            anchors.verticalCenter: parent.verticalCenter
            text: item.label
            style: DeskText.body
        }
        AppText {
            objectName: "breadthCount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: item.hasCount ? DeskFormat.whole(item.count) : "-"
            style: item.hasCount && item.count === 0 ? DeskText.number.color(DeskPalette.textMuted) : DeskText.number
        }
    }
}
