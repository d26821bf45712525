import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// A small histogram about its baseline; the last bar is fully opaque.
TechGraphic {
    TechColours { id: colours }
    implicitWidth: 64
    implicitHeight: 18
    kind: "histogram"
    gainColor: DeskPalette.gain
    lossColor: DeskPalette.loss
    trackColor: colours.hairline
}
