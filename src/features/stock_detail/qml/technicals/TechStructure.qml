import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// The swing structure: old low, old high, new low, new high as a zig-zag
// with dashed guides through the two lows and the two highs.
TechGraphic {
    TechColours { id: colours }
    implicitWidth: 104
    implicitHeight: 52
    kind: "structure"
    trackColor: colours.hairline
    surfaceColor: DeskPalette.surface
}
