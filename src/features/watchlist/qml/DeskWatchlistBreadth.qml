import QtQuick
import Tessaron.Core
import Tessaron.Desk

// "Up / down": the counts in the gain and loss colours over a bar split by
// up, unchanged and down (a plain track when all are 0).
Column {
    id: breadth
    objectName: "deskWatchlistBreadth"

    property int up: 0
    property int down: 0
    property int unchanged: 0
    readonly property int total: up + down + unchanged

    spacing: 4

    AppText { text: "Up / down"; style: DeskText.overline }
    Row {
        AppText { objectName: "deskWatchlistUp"; text: String(breadth.up); style: DeskText.number.size(15).color(DeskPalette.gain) }
        AppText { text: " / "; style: DeskText.number.size(15).color(DeskPalette.textMuted) }
        AppText { objectName: "deskWatchlistDown"; text: String(breadth.down); style: DeskText.number.size(15).color(DeskPalette.loss) }
    }
    Item {
        width: 96
        height: 4
        Rectangle { anchors.fill: parent; radius: 2; color: Qt.alpha(DeskPalette.neutral, 0.2) }
        Row {
            visible: breadth.total > 0
            anchors.fill: parent
            Rectangle { width: breadth.total > 0 ? 96 * breadth.up / breadth.total : 0; height: 4; radius: 2; color: DeskPalette.gain }
            Rectangle { width: breadth.total > 0 ? 96 * breadth.unchanged / breadth.total : 0; height: 4; color: Qt.alpha(DeskPalette.neutral, 0.35) }
            Rectangle { width: breadth.total > 0 ? 96 * breadth.down / breadth.total : 0; height: 4; radius: 2; color: DeskPalette.loss }
        }
    }
}
