import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// Where the price sits in its 52-week range: a track with a fill and a dot.
Item {
    id: cell

    required property var row
    readonly property bool known: row.yearPosition !== null && row.yearPosition !== undefined
    readonly property real barWidth: Math.max(0, Math.min(width - 8, 112))

    implicitHeight: 20

    AppText {
        visible: !cell.known
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: "-"
        style: DeskText.numberSmall
    }

    Item {
        id: bar
        visible: cell.known
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: cell.barWidth
        height: 12
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 4
            radius: 2
            color: Qt.alpha(DeskPalette.neutral, 0.18)
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 4.5 + (parent.width - 9) * (cell.known ? cell.row.yearPosition : 0)
            height: 4
            radius: 2
            color: Qt.alpha(DeskPalette.textMuted, 0.45)
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: (parent.width - 9) * (cell.known ? cell.row.yearPosition : 0)
            width: 9
            height: 9
            radius: 4.5
            color: DeskPalette.text
            border.width: 1.5
            border.color: DeskPalette.surface
        }
        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered
        ToolTip.delay: 400
        ToolTip.text: "52W low " + DeskFormat.price(cell.row.yearLow) + " · high " + DeskFormat.price(cell.row.yearHigh)
    }
}
