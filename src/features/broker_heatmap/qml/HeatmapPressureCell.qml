import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The bought share of units in a table cell: a small two-colour bar and the
// percent as given.
Row {
    id: cell

    property real buyPct: 50

    readonly property real v: Math.min(1, Math.max(0, buyPct / 100))
    readonly property int buyWeight: Math.min(999, Math.max(1, Math.round(v * 1000)))
    readonly property int sellWeight: Math.min(999, Math.max(1, Math.round((1 - v) * 1000)))

    spacing: 8
    layoutDirection: Qt.RightToLeft

    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: cell.buyPct.toFixed(1) + "%"
        style: DeskText.numberSmall
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 5
        radius: 2.5
        clip: true
        color: DeskPalette.loss
        Rectangle {
            width: 44 * cell.buyWeight / (cell.buyWeight + cell.sellWeight)
            height: parent.height
            color: DeskPalette.gain
        }
    }
}
