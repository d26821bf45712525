import QtQuick
import Tessaron.Desk

// STAND-IN until the sidebar lands: the interface the shell host drives, on a
// plain column of the sidebar's widths.
Rectangle {
    id: sidebar

    property bool collapsed: false
    property string activeId

    signal toggleRequested()
    signal settingsRequested()
    signal profileRequested()
    signal destinationRequested(string id)
    signal toolRequested(string title)
    signal tradingDeskEditorRequested()

    implicitWidth: collapsed ? 72 : 236
    color: DeskPalette.chrome

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: DeskPalette.border
    }
}
