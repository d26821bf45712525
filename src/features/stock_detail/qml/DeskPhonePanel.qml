import QtQuick
import Tessaron.Theme
import Tessaron.Desk

// A desk panel whose body is a phone-layout view on the phone's background,
// so the view keeps its own look inside the desktop page.
Rectangle {
    id: panel
    objectName: "deskPhonePanel"

    property string title
    default property alias body: holder.data

    color: DeskPalette.surface
    border.color: DeskPalette.border
    radius: 12
    clip: true

    DeskPanelHeader {
        id: header
        visible: panel.title.length > 0
        width: parent.width
        title: panel.title
    }
    Rectangle {
        id: hairline
        visible: header.visible
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
    }
    Rectangle {
        id: holder
        anchors.top: header.visible ? hairline.bottom : parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 1
        radius: panel.title.length > 0 ? 0 : 11
        color: AppColors.background
    }
}
