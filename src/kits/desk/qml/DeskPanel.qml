import QtQuick
import Tessaron.Desk

// The frame of a block of page content: a bordered surface (soft shadow in
// the light theme) with a header when it has a title, actions or a view-all
// action, and the content inside `padding`. The first child is the content,
// stretched to the width; with expand the panel takes the height it is given
// and the content fills what the header leaves, else the panel is as tall as
// its content.
//   DeskPanel { title: "Top gainers"; viewAllAction: () => open(); DeskTable { ... } }
// A focus scope: Tab walks into it and through its controls in order, and
// it keeps the control last focused inside it.
FocusScope {
    id: panel

    property string title
    property string titleAccent
    property string caption
    property Item titleTrailing: null
    property list<Item> actions
    property var viewAllAction: null
    property string viewAllLabel: "View all"
    property real padding: 16
    property bool expand: false
    default property alias content: body.data

    readonly property bool hasHeader: title.length > 0 || actions.length > 0 || typeof viewAllAction === "function"
    readonly property Item contentItem: body.children.length > 0 ? body.children[0] : null

    implicitWidth: Math.max(header.visible ? header.implicitWidth : 0,
                            (contentItem ? contentItem.implicitWidth : 0) + 2 * padding)
    implicitHeight: (header.visible ? header.height : 0) + (contentItem ? contentItem.implicitHeight : 0) + 2 * padding

    DeskSurface {
        anchors.fill: parent
        radius: 12
        borderWidth: 1
        shadowStrength: DeskPalette.isDark ? 0 : 0.6
    }

    // Square clipping inside the 1-pixel side; the content keeps clear of
    // the rounded corners through its padding.
    Item {
        anchors.fill: parent
        anchors.margins: 1
        clip: true

        DeskPanelHeader {
            id: header
            objectName: "panelHeader"
            x: -1
            y: -1
            width: panel.width
            height: visible ? implicitHeight : 0
            visible: panel.hasHeader
            title: panel.title
            titleAccent: panel.titleAccent
            caption: panel.caption
            titleTrailing: panel.titleTrailing
            actions: panel.actions
            viewAllAction: panel.viewAllAction
            viewAllLabel: panel.viewAllLabel
        }

        Item {
            id: body
            x: panel.padding - 1
            y: header.height + panel.padding - 1
            width: panel.width - 2 * panel.padding
            height: panel.expand ? panel.height - header.height - 2 * panel.padding
                                 : (panel.contentItem ? panel.contentItem.implicitHeight : 0)
        }
    }

    Binding {
        target: panel.contentItem
        when: panel.contentItem !== null
        property: "width"
        value: body.width
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: panel.contentItem
        when: panel.contentItem !== null && panel.expand
        property: "height"
        value: body.height
        restoreMode: Binding.RestoreNone
    }
}
