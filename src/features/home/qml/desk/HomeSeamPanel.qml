import QtQuick
import Tessaron.Desk

// A panel whose data comes from a screen that is not on the desktop yet:
// its compact empty state and a link to the full page.
DeskPanel {
    id: panel

    property string icon: "inbox"
    property string emptyTitle
    property string emptyMessage
    property string location
    property var openLocation: location => {}

    expand: true
    viewAllAction: location.length > 0 ? () => panel.openLocation(panel.location) : null

    Item {
        DeskEmpty {
            anchors.centerIn: parent
            width: Math.min(parent.width, 260)
            compact: true
            icon: panel.icon
            title: panel.emptyTitle
            message: panel.emptyMessage
        }
    }
}
