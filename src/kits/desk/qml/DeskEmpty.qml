import QtQuick
import Tessaron.Core
import Tessaron.Desk

// What a list or panel shows with nothing in it: an icon, a title, an
// optional message and, with both actionLabel and action, a button.
//   DeskEmpty { icon: "inbox"; title: "No alerts yet"; message: "..." }
Item {
    id: empty

    property string icon: "inbox"
    property string title
    property string message
    property string actionLabel
    property var action: null
    property bool compact: false

    readonly property real padding: compact ? 12 : 24
    readonly property bool hasAction: actionLabel.length > 0 && typeof action === "function"

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 2 * padding

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.max(0, empty.width - 2 * empty.padding)

        AppIcon {
            objectName: "emptyIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: empty.icon
            size: empty.compact ? 22 : 30
            color: DeskPalette.textMuted
            opacity: 0.7
        }

        Item {
            width: 1
            height: empty.compact ? 8 : 12
        }

        AppText {
            objectName: "emptyTitle"
            // The column's width, centred by alignment: a wrapping text's own
            // width changes with the width it is given, a binding loop.
            width: parent.width
            anchors.horizontalCenter: parent.horizontalCenter
            text: empty.title
            style: DeskText.title.size(empty.compact ? 13 : 14).color(DeskPalette.textSecondary)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Item {
            width: 1
            height: 3
            visible: empty.message.length > 0
        }

        AppText {
            objectName: "emptyMessage"
            width: Math.min(implicitWidth, 300, parent.width)
            anchors.horizontalCenter: parent.horizontalCenter
            visible: empty.message.length > 0
            text: empty.message
            style: DeskText.caption.size(12)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Item {
            width: 1
            height: 12
            visible: empty.hasAction
        }

        DeskButton {
            objectName: "emptyAction"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: empty.hasAction
            compact: true
            label: empty.actionLabel
            pressAction: empty.hasAction ? () => empty.action() : null
        }
    }
}
