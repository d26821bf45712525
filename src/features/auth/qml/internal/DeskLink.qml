import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A brand-green text link of the desktop sign-in card; a Tab stop that Enter
// or Space follows.
AppText {
    id: link

    property var action: null

    function activate() {
        if (typeof action === "function")
            action()
    }

    text: ""
    style: DeskText.body.weight(600).color(DeskPalette.isDark ? DeskPalette.brandGreen : "#007A58")

    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: activate()

    activeFocusOnTab: true
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            link.activate()
        }
    }

    DeskFocusRing {
        anchors.fill: parent
        anchors.margins: -3
        radius: 4
        shown: link.activeFocus
    }

    TapHandler {
        cursorShape: Qt.PointingHandCursor
        onTapped: link.activate()
    }
}
