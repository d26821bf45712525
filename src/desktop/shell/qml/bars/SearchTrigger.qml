import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The top bar's search field look-alike: a click opens the command palette.
DeskHover {
    id: trigger

    accessibleName: "Search"
    implicitHeight: 32
    radius: 9
    leftPadding: 10
    rightPadding: 10
    color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
    hoverColor: DeskPalette.isDark ? "#1FFFFFFF" : "#170F172A"

    Item {
        implicitHeight: 32

        AppIcon {
            id: glyph
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 14
            color: DeskPalette.textMuted
        }

        AppText {
            objectName: "searchTriggerLabel"
            anchors.left: glyph.right
            anchors.leftMargin: 7
            anchors.right: hint.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "Search"
            style: DeskText.body.color(DeskPalette.textMuted)
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        DeskKeyHint {
            id: hint
            objectName: "searchTriggerHint"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Ctrl K"
        }
    }
}
