import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The header row of a panel: the title (after an optional brand-green accent)
// with an optional view beside it and a caption below, then the actions and
// a "View all" link when viewAllAction is a function.
Item {
    id: header

    property string title
    property string titleAccent
    property string caption
    property Item titleTrailing: null
    property list<Item> actions
    property var viewAllAction: null
    property string viewAllLabel: "View all"

    readonly property bool hasViewAll: typeof viewAllAction === "function"
    readonly property color accentColor: DeskControls.brandText

    implicitWidth: 16 + texts.implicitWidth + trailing.implicitWidth + 10
    implicitHeight: 12 + Math.max(texts.implicitHeight, trailing.implicitHeight) + 8

    Column {
        id: texts
        x: 16
        y: 12
        width: header.width - 16 - 10 - trailing.width
        spacing: 2

        Row {
            width: parent.width
            visible: header.title.length > 0
            spacing: 8

            AppText {
                objectName: "panelTitle"
                width: Math.min(implicitWidth, parent.width - (trailingHolder.visible ? trailingHolder.width + 8 : 0))
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.StyledText
                text: (header.titleAccent.length > 0
                       ? "<font color=\"" + header.accentColor + "\"><b>" + escaped(header.titleAccent) + "</b></font> "
                       : "") + escaped(header.title)
                style: DeskText.title.size(14)
                elide: Text.ElideRight
                maximumLineCount: 1

                function escaped(text) {
                    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                }
            }

            Item {
                id: trailingHolder
                anchors.verticalCenter: parent.verticalCenter
                visible: header.titleTrailing !== null
                width: visible ? header.titleTrailing.implicitWidth : 0
                height: visible ? header.titleTrailing.implicitHeight : 0
                children: header.titleTrailing ? [header.titleTrailing] : []
            }
        }

        AppText {
            objectName: "panelCaption"
            width: parent.width
            visible: header.caption.length > 0
            text: header.caption
            style: DeskText.caption
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 12 + Math.max(0, (texts.implicitHeight - implicitHeight) / 2)

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            leftPadding: header.actions.length > 0 ? 6 : 0
            children: header.actions
        }

        Item {
            width: header.hasViewAll ? 4 : 0
            height: 1
        }

        // Made for a panel with the link, and kept once made: most panels
        // have none, and a page builds many at once.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            visible: header.hasViewAll
            active: header.hasViewAll || item !== null
            sourceComponent: DeskLinkButton {
                objectName: "panelViewAll"
                label: header.viewAllLabel
                icon: "chevron-right"
                clickAction: header.hasViewAll ? () => header.viewAllAction() : null
            }
        }
    }
}
