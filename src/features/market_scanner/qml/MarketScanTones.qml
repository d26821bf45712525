import QtQuick
import Tessaron.MarketScanner
import Tessaron.Theme
import Tessaron.Desk

// The colours behind the tone names the scanner's C++ hands out, in the
// phone's theme and in the desk palette.
QtObject {
    readonly property color brand: AppColors.brandGreen
    readonly property color amber: "#C98F0A"

    function app(name) {
        switch (name) {
        case "gain": return AppColors.gain
        case "loss": return AppColors.loss
        case "info":
        case "blue": return AppColors.info
        case "amber": return amber
        case "secondary": return AppColors.textSecondary
        case "tertiary":
        case "muted": return AppColors.textTertiary
        case "primary": return AppColors.textPrimary
        default: return brand
        }
    }

    function desk(name) {
        switch (name) {
        case "gain": return DeskPalette.gain
        case "loss": return DeskPalette.loss
        case "info":
        case "blue": return DeskPalette.blue
        case "amber": return DeskPalette.amber
        case "secondary": return DeskPalette.textSecondary
        case "tertiary":
        case "muted": return DeskPalette.textMuted
        case "primary": return DeskPalette.text
        default: return DeskControls.brandText
        }
    }

    // A colour with its alpha replaced.
    function alpha(colour, value) {
        return Qt.rgba(colour.r, colour.g, colour.b, value)
    }
}
