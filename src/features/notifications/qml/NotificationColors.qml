import QtQuick
import Tessaron.Theme
import Tessaron.Desk

// A type colour of the notification table: "#RRGGBB" or a palette role.
QtObject {
    function phone(token) {
        if (token === "textSecondary") return AppColors.textSecondary
        if (token === "gain") return AppColors.gain
        return token
    }
    function desk(token) {
        if (token === "amber") return DeskPalette.amber
        return DeskPalette.fromApp(phone(token))
    }
}
