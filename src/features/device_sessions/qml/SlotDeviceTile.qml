import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One device of the account's slots: platform icon, name, when it was last
// used and, when it can be picked, a radio mark.
Rectangle {
    id: tile
    property string name
    property string platform
    property string lastSeenLabel
    // Whether the tile can be picked at all, and whether it is the pick.
    property bool selectable: false
    property bool selected: false
    property bool tappable: selectable
    signal tapped()

    function platformIcon(p) {
        if (p === "android" || p === "ios")
            return "smartphone"
        if (p === "macos" || p === "windows" || p === "linux")
            return "laptop"
        if (p === "web")
            return "globe"
        return "monitor-smartphone"
    }

    implicitHeight: 64
    radius: 14
    color: area.pressed ? Qt.rgba(0, 0.62, 0.447, 0.06) : "transparent"
    border.color: selected ? AppColors.brandGreen : AppColors.border
    border.width: selected ? 1.6 : 1

    Row {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 14; rightMargin: 14 }
        spacing: 12

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: tile.platformIcon(tile.platform)
            size: 22
            color: AppColors.textSecondary
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            // By the tile's own flag: the mark's effective visibility is still
            // false while the tile is being built off screen.
            width: parent.width - 22 - 12 - (tile.selectable ? radio.width + 12 : 0)
            spacing: 2
            AppText {
                width: parent.width
                text: tile.name
                style: AppTextStyle.text14Regular.semiBold.poppins
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                width: parent.width
                text: tile.lastSeenLabel
                style: AppTextStyle.text12Regular.poppins.textTertiary
                elide: Text.ElideRight
            }
        }

        Rectangle {
            id: radio
            objectName: "slotRadio"
            visible: tile.selectable
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: tile.selected ? AppColors.brandGreen : AppColors.textTertiary
            Rectangle {
                anchors.centerIn: parent
                visible: tile.selected
                width: 10
                height: 10
                radius: 5
                color: AppColors.brandGreen
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: tile.tappable
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: tile.tapped()
    }
}
