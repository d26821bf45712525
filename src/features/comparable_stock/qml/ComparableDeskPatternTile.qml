import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A pattern of the movers pane: its label, matched of total and a thin bar;
// highlighted when it filters the table.
DeskHover {
    id: tile

    property string label
    property string description
    property int matched: 0
    property int total: 0
    property color tone: DeskPalette.gain

    radius: 7
    leftPadding: 10
    rightPadding: 10
    topPadding: 7
    bottomPadding: 8
    tooltip: description
    selectedColor: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.12) : "#170F172A"

    Column {
        width: parent.width
        spacing: 6
        Item {
            width: parent.width
            height: name.implicitHeight
            AppText {
                id: name
                width: parent.width - count.implicitWidth - 8
                elide: Text.ElideRight
                maximumLineCount: 1
                text: tile.label
                style: tile.selected ? DeskText.body.weight(600).color(DeskPalette.text)
                                     : DeskText.body.weight(500).color(DeskPalette.textSecondary)
            }
            AppText {
                id: count
                objectName: "comparableDeskPatternCount"
                anchors.right: parent.right
                text: tile.matched + "/" + tile.total
                style: DeskText.numberSmall.size(11.5).color(tile.selected ? DeskPalette.textSecondary : DeskPalette.textMuted)
            }
        }
        Rectangle {
            width: parent.width
            height: 3
            radius: 2
            color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : "#0D0F172A"
            Rectangle {
                objectName: "comparableDeskPatternBar"
                width: parent.width * (tile.total > 0 ? Math.max(0, Math.min(1, tile.matched / tile.total)) : 0)
                height: parent.height
                radius: 2
                color: tile.tone
            }
        }
    }
}
