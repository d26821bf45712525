import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A brand-coloured text link with a trailing icon.
//   DeskLinkButton { label: "View all"; icon: "arrow-right"; clickAction: () => open() }
DeskHover {
    id: root

    property string label
    property var clickAction: null
    property string icon: ""

    readonly property color linkColor: DeskControls.brandText

    tapAction: clickAction
    accessibleName: root.label
    radius: 6
    leftPadding: 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5

    Row {
        spacing: 2
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            maximumLineCount: 1
            style: DeskText.label.weight(600).color(root.linkColor)
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 14
            color: root.linkColor
        }
    }
}
