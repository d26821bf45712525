import QtQuick
import Tessaron.Core
import Tessaron.Desk

// STAND-IN until the top bar lands: the interface the shell host drives, with
// the section title on a plain bar.
Rectangle {
    id: bar

    property string title
    property bool canGoBack: false
    property int unreadCount: 0

    signal backRequested()
    signal searchRequested()
    signal notificationsRequested()
    signal sectionRequested(string location)

    implicitHeight: 52
    color: DeskPalette.surface

    AppText {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        style: DeskText.title
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: DeskPalette.border
    }
}
