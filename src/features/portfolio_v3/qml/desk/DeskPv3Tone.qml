import QtQuick
import Tessaron.Desk

// (DeskPv3Tone { id: tone }; tone.of("gain")) The colour of a figure's tone as the portfolio book words it: "gain",
// "loss", "neutral", "muted", "amber", "secondary", or "" for the text colour.
QtObject {
    function of(tone, fallback) {
        switch (tone) {
        case "gain": return DeskPalette.gain
        case "loss": return DeskPalette.loss
        case "neutral": return DeskPalette.neutral
        case "muted": return DeskPalette.textMuted
        case "amber": return DeskPalette.amber
        case "secondary": return DeskPalette.textSecondary
        }
        return fallback !== undefined ? fallback : DeskPalette.text
    }
}
