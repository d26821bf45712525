import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The round close button a hovered banner shows over its card's corner.
Item {
    id: root

    property var tapAction: null

    width: 20
    height: 20
    Accessible.role: Accessible.Button
    Accessible.name: "Close"
    Accessible.onPressAction: if (typeof root.tapAction === "function") root.tapAction()

    Repeater {
        model: Desk.shadow(DeskPalette.isDark, 0.5)
        BoxShadow {
            anchors.fill: parent
            radius: root.width / 2
            color: modelData.color
            blur: modelData.blur
            spread: modelData.spread
            offsetX: modelData.offsetX
            offsetY: modelData.offsetY
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: DeskPalette.isDark ? "#1C2738" : "white"
        border.width: 1
        border.color: DeskPalette.borderStrong
    }

    AppIcon {
        anchors.centerIn: parent
        name: "x"
        size: 11
        color: DeskPalette.textSecondary
    }

    // Takes the press, so the card beneath does not open.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: if (typeof root.tapAction === "function") root.tapAction()
    }
}
