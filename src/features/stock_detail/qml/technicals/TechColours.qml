import QtQuick
import Tessaron.Desk

// The colours the technicals panels share, and the palette colour of each
// colour role their read-outs name (techpanels.h).
QtObject {
    readonly property color track: DeskPalette.isDark ? "#1FFFFFFF" : "#170F172A"
    readonly property color hairline: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"

    // A role's colour; an empty or unknown role gives the fallback.
    function of(role, fallback) {
        switch (role) {
        case "up": case "gain": return DeskPalette.gain
        case "down": case "loss": return DeskPalette.loss
        case "neutral": case "secondary": return DeskPalette.textSecondary
        case "caution": case "amber": return DeskPalette.amber
        case "info": case "blue": return DeskPalette.blue
        case "grey": return DeskPalette.neutral
        case "text": return DeskPalette.text
        case "muted": return DeskPalette.textMuted
        case "brand": return DeskPalette.brandGreen
        }
        return fallback === undefined ? DeskPalette.text : fallback
    }
    // The glyph of a tone: rising, falling or level.
    function glyph(role) {
        return role === "up" ? "trending-up" : role === "down" ? "trending-down" : "minus"
    }
}
