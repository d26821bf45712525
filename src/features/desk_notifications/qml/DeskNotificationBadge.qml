import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The unread badge over the bell's corner: a loss-coloured stadium with the
// count, "9+" from ten on. The top bar shows none for a count of 0.
//   Item { AppIcon { name: "bell" } DeskNotificationBadge { count: unread; anchors.right: ...; anchors.top: ... } }
Rectangle {
    id: badge

    property int count: 1
    readonly property string text: count < 10 ? String(count) : "9+"

    implicitWidth: Math.max(16, label.implicitWidth + 2 * 4)
    implicitHeight: 16
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: DeskPalette.loss
    border.width: 1.5
    border.color: DeskPalette.surface
    // Over the bell's corner rather than inside its box.
    transform: Translate { x: 5; y: -3 }

    AppText {
        id: label
        anchors.centerIn: parent
        text: badge.text
        style: DeskText.numberSmall.color(Qt.rgba(1, 1, 1, 1)).weight(700).size(9.5).height(1)
    }
}
