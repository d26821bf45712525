import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The "add another" link of a form group's header: a plus and the label in
// the brand colour; without a tapAction it is muted and does nothing.
//   DeskFormAddButton { label: "Add leg"; tapAction: () => page.addLeg() }
DeskHover {
    id: root

    property string label

    readonly property color linkColor: interactive ? DeskControls.brandText : DeskPalette.textMuted

    accessibleName: root.label
    radius: 6
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4

    Row {
        spacing: 5

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "plus"
            size: 14
            color: root.linkColor
        }

        AppText {
            objectName: "deskFormAddLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            maximumLineCount: 1
            style: DeskText.label.weight(600).color(root.linkColor)
        }
    }
}
