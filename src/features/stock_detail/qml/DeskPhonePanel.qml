import QtQuick
import Tessaron.Theme
import Tessaron.Desk

// A desk panel whose body is a phone-layout view on the phone's background,
// so the view keeps its own look inside the desktop page.
Item {
    id: panel
    objectName: "deskPhonePanel"

    property string title
    default property alias body: holder.data

    DeskSurface {
        anchors.fill: parent
        radius: 12
        color: DeskPalette.surface
        borderColor: DeskPalette.border
        borderWidth: 1
        shadowStrength: DeskPalette.isDark ? 0 : 0.6
    }
    Item {
        anchors.fill: parent
        anchors.margins: 1
        clip: true

        DeskPanelHeader {
            id: header
            x: -1
            y: -1
            visible: panel.title.length > 0
            width: panel.width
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
            radius: panel.title.length > 0 ? 0 : 11
            color: AppColors.background
        }
    }
}
