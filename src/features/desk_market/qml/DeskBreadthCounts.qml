import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The breadth as words: "212 up", "18 flat", "45 down", plain integers.
RowLayout {
    id: counts

    property int up: 0
    property int flat: 0
    property int down: 0

    spacing: 0
    AppText {
        objectName: "breadthUp"
        text: counts.up + " up"
        style: DeskText.numberSmall.size(11.5).color(DeskPalette.gain)
    }
    Item { Layout.fillWidth: true }
    AppText {
        objectName: "breadthFlat"
        text: counts.flat + " flat"
        style: DeskText.numberSmall.size(11.5).color(DeskPalette.textMuted)
    }
    Item { Layout.fillWidth: true }
    AppText {
        objectName: "breadthDown"
        text: counts.down + " down"
        style: DeskText.numberSmall.size(11.5).color(DeskPalette.loss)
    }
}
