import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One row of a menu card: the tinted icon tile, the title over the subtitle,
// and the trailing view or a chevron; a divider under the texts unless it is
// the last row.
Item {
    id: tile

    property string title
    property string subtitle
    property string icon
    property var action: null
    property color accent: AppColors.brandGreen
    property Component trailing: null
    property bool divider: false

    implicitHeight: row.height + (divider ? 1 : 0)
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: if (tile.action) tile.action()

    Item {
        id: row
        width: parent.width
        height: 64
        scale: tap.pressed ? 0.98 : 1
        Behavior on scale { NumberAnimation { duration: 130; easing.type: Easing.OutCubic } }

        Rectangle {
            id: iconTile
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 11
            color: AppColors.withOpacityFactor(tile.accent, 0.12)
            AppIcon {
                anchors.centerIn: parent
                name: tile.icon
                size: 19
                color: tile.accent
            }
        }

        Column {
            anchors.left: iconTile.right
            anchors.leftMargin: 12
            anchors.right: trailingSlot.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "tileTitle"
                width: parent.width
                text: tile.title
                elide: Text.ElideRight
                style: AppTextStyle.base.text14.semiBold.textPrimary.poppins
            }
            AppText {
                width: parent.width
                text: tile.subtitle
                elide: Text.ElideRight
                style: AppTextStyle.base.text12.regular.textSecondary.poppins
            }
        }

        Loader {
            id: trailingSlot
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: tile.trailing ?? chevron
        }

        MouseArea {
            id: tap
            anchors.fill: parent
            cursorShape: tile.action ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (tile.action) tile.action()
        }
    }

    Component {
        id: chevron
        Rectangle {
            width: 26
            height: 26
            radius: 8
            color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.10)
            AppIcon {
                anchors.centerIn: parent
                name: "chevron-right"
                size: 15
                color: AppColors.textTertiary
            }
        }
    }

    Rectangle {
        visible: tile.divider
        x: 52
        anchors.bottom: parent.bottom
        width: parent.width - x
        height: 1
        color: AppColors.withOpacityFactor(AppColors.divider, 0.5)
    }
}
