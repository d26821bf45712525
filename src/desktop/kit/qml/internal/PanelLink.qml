import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The "View all" link of a panel header: the label and a chevron in the
// brand's text green, on a DeskHover.
DeskHover {
    id: link

    property string label

    radius: 6
    leftPadding: 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5

    Row {
        readonly property color tone: DeskControls.brandText
        spacing: 2

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: link.label
            style: DeskText.label.color(parent.tone).weight(600)
        }

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: 14
            color: parent.tone
        }
    }
}
