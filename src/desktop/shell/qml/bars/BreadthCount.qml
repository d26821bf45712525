import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One count of the status bar's breadth: an arrow and the number beside it.
// A file of its own, not an inline component: a file declaring one is
// compiled again on every start instead of read from the cache.
Row {
    id: count

    property string icon
    property color tint
    property real number: 0
    property color numberColor: tint

    spacing: 3

    AppIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: count.icon
        size: 11
        color: count.tint
    }

    AppText {
        objectName: count.objectName + "Count"
        anchors.verticalCenter: parent.verticalCenter
        text: String(count.number)
        style: DeskText.numberSmall.size(11.5).color(count.numberColor)
    }
}
