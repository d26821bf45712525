import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A brand-green text link of the desktop sign-in card.
AppText {
    id: link

    property var action: null

    text: ""
    style: DeskText.body.weight(600).color(DeskPalette.isDark ? DeskPalette.brandGreen : "#007A58")

    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: if (typeof link.action === "function") link.action()

    TapHandler {
        cursorShape: Qt.PointingHandCursor
        onTapped: if (typeof link.action === "function") link.action()
    }
}
