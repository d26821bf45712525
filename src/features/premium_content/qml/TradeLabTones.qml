import QtQuick
import Tessaron.Desk

// The trade lab's colour words as desk colours.
QtObject {
    function of(tone) {
        switch (tone) {
        case "gain": return DeskPalette.gain
        case "loss": return DeskPalette.loss
        case "amber": return DeskPalette.amber
        case "blue": return DeskPalette.blue
        case "purple": return DeskPalette.violet
        case "brand": return "#FF009E72"
        case "brandText": return DeskControls.brandText
        case "muted": return DeskPalette.textMuted
        default: return DeskPalette.text
        }
    }
}
