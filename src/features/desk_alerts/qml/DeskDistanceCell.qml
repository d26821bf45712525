import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A distance to an alert level: "-" without a price, "Reached" in amber, or
// an arrow and the percent, amber and heavier within 2 %.
//   DeskDistanceCell { distance: row.distance }
Item {
    id: cell
    objectName: "deskDistanceCell"

    property var distance: null
    readonly property bool known: distance !== null && distance.known
    readonly property bool reached: known && distance.reached
    readonly property bool near: known && distance.near
    readonly property string text: !known ? "-" : reached ? "Reached" : distance.percentText

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: line
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: cell.known && !cell.reached
            name: cell.known && cell.distance.above ? "arrow-up" : "arrow-down"
            size: 12
            color: cell.near ? DeskPalette.amber : DeskPalette.textMuted
        }
        AppText {
            objectName: "deskDistanceText"
            anchors.verticalCenter: parent.verticalCenter
            text: cell.text
            style: !cell.known ? DeskText.numberSmall.color(DeskPalette.textMuted)
                 : cell.reached ? DeskText.label.color(DeskPalette.amber).weight(600)
                 : cell.near ? DeskText.number.color(DeskPalette.amber).weight(600)
                 : DeskText.number.color(DeskPalette.textSecondary).weight(500)
        }
    }
}
