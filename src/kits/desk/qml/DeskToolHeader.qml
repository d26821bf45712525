import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The header bar of a tool page: icon tile, title over caption, a trailing
// view (a freshness pill, which may shrink) and the actions. Inside a
// workspace pane (`embedded`) it is a 42-high bar of the trailing view and
// the actions only.
//   DeskToolHeader { title: "Top Traders"; icon: DeskToolIcon { icon: "trophy" }
//                    trailing: DeskFreshness { live: true }; actions: [ DeskIconButton {} ] }
Rectangle {
    id: header

    property string title
    property string caption
    property Item icon: null
    property list<Item> actions
    property Item trailing: null
    // Compact inside a workspace pane.
    property bool embedded: DeskEmbedded.of(header)

    readonly property real leftInset: embedded ? 12 : 20
    readonly property real rightInset: embedded ? 10 : 16
    readonly property real actionGap: embedded ? 4 : 6

    implicitHeight: embedded ? 42 : 60
    color: DeskPalette.surface

    Rectangle {
        objectName: "toolHeaderBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: header.embedded ? DeskPalette.hairline : DeskPalette.border
    }

    // The icon in its 32 box, then 11.
    Item {
        id: iconBox
        objectName: "toolHeaderIcon"
        x: header.leftInset
        anchors.verticalCenter: parent.verticalCenter
        visible: !header.embedded && header.icon !== null
        width: visible ? 32 : 0
        height: 32
        children: header.icon ? [header.icon] : []
        onChildrenChanged: {
            if (header.icon) {
                header.icon.width = Qt.binding(() => iconBox.width)
                header.icon.height = Qt.binding(() => iconBox.height)
            }
        }
    }

    Item {
        id: group
        anchors.left: iconBox.visible ? iconBox.right : parent.left
        anchors.leftMargin: iconBox.visible ? 11 : header.leftInset
        anchors.right: actionRow.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height

        readonly property real trailingWanted: header.trailing ? header.trailing.implicitWidth : 0

        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            visible: !header.embedded
            width: visible ? Math.max(0, Math.min(Math.max(titleText.implicitWidth, captionText.implicitWidth), group.width)) : 0
            spacing: 1

            AppText {
                id: titleText
                objectName: "toolHeaderTitle"
                width: parent.width
                text: header.title
                style: DeskText.h1.size(17).height(1.2)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                id: captionText
                objectName: "toolHeaderCaption"
                width: parent.width
                visible: header.caption.length > 0
                text: header.caption
                style: DeskText.caption.size(12)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Item {
            id: trailingBox
            objectName: "toolHeaderTrailing"
            x: header.embedded ? 0 : texts.width + 12
            anchors.verticalCenter: parent.verticalCenter
            // Embedded it takes the free width; otherwise it shrinks to what is left.
            width: Math.max(0, header.embedded ? group.width : Math.min(group.trailingWanted, group.width - x))
            height: header.trailing ? header.trailing.implicitHeight : 0
            // On a narrow window it never draws under the actions: cut to its
            // box, and left out when too little of it would show.
            clip: true
            visible: header.trailing !== null && width >= Math.min(group.trailingWanted, 48)
            children: header.trailing ? [header.trailing] : []
            onChildrenChanged: {
                // Bound to the item itself: a view taken away keeps a sound binding.
                const shown = header.trailing
                if (shown)
                    shown.width = Qt.binding(() => Math.min(shown.implicitWidth, trailingBox.width))
            }
        }
    }

    Row {
        id: actionRow
        objectName: "toolHeaderActions"
        anchors.right: parent.right
        anchors.rightMargin: header.rightInset
        anchors.verticalCenter: parent.verticalCenter
        spacing: header.actionGap
        leftPadding: header.actions.length > 0 ? header.actionGap : 0
        children: header.actions
    }
}
