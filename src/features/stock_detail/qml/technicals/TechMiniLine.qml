import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// A small line on a fixed 15 to 85 scale with guides at 30 and 70.
TechGraphic {
    implicitHeight: 52
    kind: "line"
    color: DeskPalette.brandGreen
    markColor: DeskPalette.border
    surfaceColor: DeskPalette.surface
}
