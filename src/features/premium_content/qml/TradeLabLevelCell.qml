import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A level's price over its signed distance from the reference; "-" for a
// level the editor left empty.
Column {
    id: cell
    property real level: 0
    property var distance: null
    readonly property bool hasDistance: distance !== null && distance !== undefined

    AppText {
        anchors.right: parent.right
        text: cell.level > 0 ? DeskFormat.price(cell.level) : "-"
        style: cell.level > 0 ? DeskText.number : DeskText.numberSmall
    }
    AppText {
        anchors.right: parent.right
        visible: cell.level > 0 && cell.hasDistance
        text: cell.hasDistance ? DeskFormat.percent(cell.distance) : ""
        style: DeskText.numberSmall.size(11).weight(500).color(cell.hasDistance && cell.distance >= 0 ? DeskPalette.gain : DeskPalette.loss)
    }
}
