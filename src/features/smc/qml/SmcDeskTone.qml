import QtQml
import Tessaron.Desk

// The desk palette's colour of a tone the smart-money kits name ("gain",
// "loss", "neutral", "brand"); null for none.
QtObject {
    function of(tone) {
        switch (tone) {
        case "gain": return DeskPalette.gain
        case "loss": return DeskPalette.loss
        case "neutral": return DeskPalette.neutral
        case "brand": return DeskPalette.brandGreen
        default: return null
        }
    }
}
