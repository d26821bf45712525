import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// Two amounts side by side: the left in the gain colour, the right in the
// loss colour, a 3-pixel gap at the split.
TechGraphic {
    property real leftAmount: 0
    property real rightAmount: 0
    TechColours { id: colours }
    implicitHeight: 6
    kind: "balance"
    values: [leftAmount, rightAmount]
    gainColor: DeskPalette.gain
    lossColor: DeskPalette.loss
    trackColor: colours.track
}
