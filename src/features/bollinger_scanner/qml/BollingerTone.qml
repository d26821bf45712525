import QtQuick
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.BollingerScanner

// The colour of a tone role of BollingerKit.
QtObject {
    readonly property color amber: "#C98F0A"

    function alpha(colour, opacity) {
        return Qt.rgba(colour.r, colour.g, colour.b, opacity)
    }
    function phone(role) {
        return role === "amber" ? amber : role === "loss" ? AppColors.loss : AppColors.brandGreen
    }
    function desk(role) {
        switch (role) {
        case "gain": return DeskPalette.gain
        case "loss": return DeskPalette.loss
        case "amber": return DeskPalette.amber
        default: return DeskPalette.blue
        }
    }
    // The desktop %B tone: on or past a band takes that band's colour.
    function deskPercentB(percentB) {
        return percentB >= 1 ? DeskPalette.gain : percentB <= 0 ? DeskPalette.loss : DeskPalette.blue
    }
}
