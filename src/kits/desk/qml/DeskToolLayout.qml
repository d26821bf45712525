import QtQuick
import QtQuick.Controls
import Tessaron.Desk

// The page of a desktop tool: the tool header over a split view whose side
// pane holds the controls (scrolling, with an optional footer that stays in
// view) and whose main area shows the body, with an inspector column on
// very wide windows. Without side children (or with showSide off) the body
// takes the width, the inspector still showing from 1180.
//   DeskToolLayout {
//       title: "Top Traders"; icon: DeskToolIcon { icon: "trophy" }
//       trailing: DeskFreshness { live: true; asOf: "2:45 PM" }
//       side: [ DeskPaneSection { ... } ]; sideFooter: DeskFilterFooter { ... }
//       body: DeskTable { ... }; inspector: Component { DeskStockQuickView { ... } }
//   }
Rectangle {
    id: layout

    property string title
    property Item icon: null
    property list<Item> actions
    property Item trailing: null
    property list<Item> side
    property Item sideFooter: null
    property Item body: null
    property real bodyPadding: 0
    property Component inspector: null
    property real initialSideWidth: 264
    property real minSideWidth: DeskTool.sideMin
    property real maxSideWidth: DeskTool.sideMax
    property bool showSide: true
    // Inside a workspace pane: the compact header.
    // Compact inside a workspace pane.
    property bool embedded: DeskEmbedded.of(layout)

    readonly property bool split: DeskTool.usesSplit(showSide, side.length)
    readonly property bool sideShown: split && splitView.item !== null && splitView.item.sideShown
    readonly property bool inspectorShown: split ? splitView.item !== null && splitView.item.inspectorShown
                                                 : DeskTool.inspectorShown(inspector !== null, width)
    readonly property alias header: toolHeader

    color: DeskPalette.background

    DeskToolHeader {
        id: toolHeader
        width: parent.width
        title: layout.title
        icon: layout.icon
        actions: layout.actions
        trailing: layout.trailing
        embedded: layout.embedded
    }

    // The side pane: the controls scroll, with 16 free below the last; the
    // footer stays under them.
    Component {
        id: sidePane
        Item {
            Flickable {
                id: sideList
                objectName: "toolSideList"
                width: parent.width
                height: parent.height - footerBox.height
                contentWidth: width
                contentHeight: sideColumn.height + 16
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                Column {
                    id: sideColumn
                    width: sideList.width
                    children: layout.side
                    onChildrenChanged: {
                        for (let i = 0; i < children.length; ++i)
                            children[i].width = Qt.binding(() => sideColumn.width)
                    }
                }
            }

            Item {
                id: footerBox
                objectName: "toolSideFooter"
                anchors.bottom: parent.bottom
                width: parent.width
                visible: layout.sideFooter !== null
                height: visible ? layout.sideFooter.implicitHeight + 24 : 0

                Rectangle {
                    width: parent.width
                    height: 1
                    color: DeskPalette.border
                }
                Item {
                    x: 12
                    y: 12
                    width: parent.width - 24
                    height: parent.height - 24
                    children: layout.sideFooter ? [layout.sideFooter] : []
                    onChildrenChanged: {
                        if (layout.sideFooter)
                            layout.sideFooter.width = Qt.binding(() => width)
                    }
                }
            }
        }
    }

    Component {
        id: bodyPane
        Item {
            id: bodyHolder
            objectName: "toolBody"
            Item {
                id: inner
                x: layout.bodyPadding
                y: layout.bodyPadding
                width: parent.width - 2 * layout.bodyPadding
                height: parent.height - 2 * layout.bodyPadding
                children: layout.body ? [layout.body] : []
                onChildrenChanged: {
                    if (layout.body) {
                        layout.body.width = Qt.binding(() => inner.width)
                        layout.body.height = Qt.binding(() => inner.height)
                    }
                }
            }
        }
    }

    Item {
        id: area
        anchors.top: toolHeader.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Loader {
            id: splitView
            anchors.fill: parent
            active: layout.split
            sourceComponent: DeskSplitView {
                side: sidePane
                main: bodyPane
                inspector: layout.inspector
                initialSideWidth: layout.initialSideWidth
                minSideWidth: layout.minSideWidth
                maxSideWidth: layout.maxSideWidth
                sideMinTotalWidth: DeskTool.sideThreshold
                inspectorMinTotalWidth: DeskTool.inspectorThreshold
            }
        }

        // No side pane: the body, then the divider and inspector when shown.
        Row {
            anchors.fill: parent
            visible: !layout.split

            Loader {
                objectName: "toolPlainBody"
                width: parent.width - (layout.inspectorShown ? 1 + DeskTool.inspectorWidth : 0)
                height: parent.height
                active: !layout.split
                sourceComponent: bodyPane
            }
            Rectangle {
                visible: !layout.split && layout.inspectorShown
                width: 1
                height: parent.height
                color: DeskPalette.border
            }
            Rectangle {
                objectName: "toolPlainInspector"
                visible: !layout.split && layout.inspectorShown
                width: DeskTool.inspectorWidth
                height: parent.height
                color: DeskPalette.surface
                clip: true
                Loader {
                    anchors.fill: parent
                    active: !layout.split && layout.inspectorShown
                    sourceComponent: layout.inspector
                }
            }
        }
    }
}
