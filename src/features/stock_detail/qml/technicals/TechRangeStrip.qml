import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// A position in a range, 0 to 1, as a knob on a loss-to-gain strip.
TechGraphic {
    property real position: 0
    implicitHeight: 14
    kind: "range"
    values: [position]
    color: DeskPalette.text
    gainColor: DeskPalette.gain
    lossColor: DeskPalette.loss
    surfaceColor: DeskPalette.surface
}
