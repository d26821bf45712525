import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// One row of a workspace menu: a link dot or an icon, the label, and a check
// when selected. A disabled item ignores taps.
DeskHover {
    id: item
    objectName: "menuItem_" + label

    property string label
    property string icon: ""
    property string link: ""  // a link colour's dot in place of the icon
    property bool isSelected: false
    property var action: null

    height: 30
    radius: 6
    hoverColor: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.14)
    accessibleRole: Accessible.MenuItem
    accessibleName: label
    tapAction: enabled && action ? () => item.action() : null

    // The surface fills its first child.
    Item {
        Row {
            anchors { left: parent.left; leftMargin: 9; right: check.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
            spacing: 9
            Item {
                visible: item.link !== "" || item.icon !== ""
                width: item.link !== "" ? 16 : 15
                height: 15
                anchors.verticalCenter: parent.verticalCenter
                WsLinkDot {
                    anchors.centerIn: parent
                    visible: item.link !== ""
                    link: item.link
                }
                AppIcon {
                    anchors.centerIn: parent
                    visible: item.link === "" && item.icon !== ""
                    name: item.icon !== "" ? item.icon : "check"
                    size: 15
                    color: DeskPalette.textSecondary
                }
            }
            AppText {
                objectName: "menuItemLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: item.label
                maximumLineCount: 1
                elide: Text.ElideRight
                style: DeskText.body.weight(item.isSelected ? 600 : 500)
                                    .color(item.enabled ? DeskPalette.text : DeskPalette.textMuted)
            }
        }
        AppIcon {
            id: check
            anchors { right: parent.right; rightMargin: 9; verticalCenter: parent.verticalCenter }
            visible: item.isSelected
            name: "check"
            size: 14
            color: DeskPalette.brandGreen
        }
    }
}
