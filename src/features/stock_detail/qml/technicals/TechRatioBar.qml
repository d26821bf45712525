import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// A ratio on a scale to 3 with a mark at 1.
TechGraphic {
    property real ratio: 0
    TechColours { id: colours }
    implicitHeight: 14
    kind: "ratio"
    values: [ratio]
    trackColor: colours.track
    markColor: DeskPalette.textMuted
}
