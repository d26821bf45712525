import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One item of the desk drop-down menu: optional icon, label, and a check mark
// on the selected option; highlighted in brand green on hover and focus.
DeskHover {
    id: item

    property string label: ""
    property string icon: ""
    property bool isSelected: false

    accessibleRole: Accessible.MenuItem
    accessibleName: item.label
    checkable: true
    checked: isSelected
    radius: 6
    leftPadding: 10
    rightPadding: 10
    hoverColor: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.16)
    // Pressed the item keeps its highlight rather than the surfaces' grey.
    pressedColor: hoverColor
    implicitHeight: Math.max(30, implicitContentHeight + topPadding + bottomPadding)

    Item {
        implicitWidth: (leading.visible ? 15 + 8 : 0) + labelText.implicitWidth + (check.visible ? 8 + 14 : 0)
        implicitHeight: labelText.implicitHeight

        AppIcon {
            id: leading
            visible: item.icon.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: item.icon
            size: 15
            color: DeskPalette.textSecondary
        }
        AppText {
            id: labelText
            x: leading.visible ? 15 + 8 : 0
            width: parent.width - x - (check.visible ? 8 + 14 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: item.label
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.body.size(13).height(1.4).weight(item.isSelected ? 600 : 500)
        }
        AppIcon {
            id: check
            objectName: "check"
            visible: item.isSelected
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 14
            color: DeskPalette.brandGreen
        }
    }
}
