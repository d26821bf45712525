import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// One daily candle, 36 by 112: gain coloured when it closed at or above its open.
TechGraphic {
    property real open: 0
    property real high: 0
    property real low: 0
    property real close: 0
    implicitWidth: 36
    implicitHeight: 112
    kind: "candle"
    values: [open, high, low, close]
    gainColor: DeskPalette.gain
    lossColor: DeskPalette.loss
}
