import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// The tabs, then (narrow only) the pane chooser, the link toggle and the layout button.
Item {
    id: bar

    property var workspace: null
    readonly property var book: workspace ? workspace.book : null
    readonly property var active: workspace ? workspace.active : null

    Flickable {
        id: strip
        objectName: "tabStrip"
        anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter; right: controls.left
                  rightMargin: 12 }
        height: 30
        contentWidth: tabs.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: tabs
            spacing: 2
            Repeater {
                model: bar.book ? bar.book.workspaces : []
                delegate: WsTabChip {
                    required property var modelData
                    workspaceId: modelData.id
                    name: modelData.name
                    active: bar.book && modelData.id === bar.book.activeId
                    closable: bar.book && bar.book.workspaces.length > 1
                    store: bar.book
                }
            }
            // With the row's spacing: 2 after the last tab, 2 more before the button.
            Item { width: 0; height: 1 }
            DeskIconButton {
                objectName: "newWorkspace"
                anchors.verticalCenter: parent.verticalCenter
                icon: "plus"
                tooltip: "New workspace"
                boxSize: 28
                iconSize: 15
                pressAction: () => bar.book.add()
            }
        }
    }

    Row {
        id: controls
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        spacing: 6

        DeskDropdown {
            objectName: "paneChooser"
            visible: bar.workspace && bar.workspace.narrow
            anchors.verticalCenter: parent.verticalCenter
            options: bar.workspace ? bar.workspace.visiblePanes.map((p, i) => ({ value: p.id,
                                                                                 label: bar.workspace.paneLabel(i, p) })) : []
            selected: bar.workspace ? bar.workspace.focusId : null
            changeAction: (id) => bar.workspace.focusPane(id)
        }

        DeskIconButton {
            objectName: "linkToggle"
            anchors.verticalCenter: parent.verticalCenter
            readonly property bool linked: bar.active ? bar.active.linked : false
            icon: linked ? "link" : "link-2-off"
            tooltip: linked ? "Linked panes" : "Panes not linked"
            active: linked
            boxSize: 30
            iconSize: 15
            pressAction: () => bar.book.setLinked(!linked)
        }

        WsPopover {
            id: layoutPopover
            anchors.verticalCenter: parent.verticalCenter
            controller: WsPopoverController { id: picker }
            panelWidth: 342
            maximumHeight: 460
            rightAligned: true
            content: WsLayoutPicker {
                current: bar.active ? bar.active.layout : "grid4"
                pick: name => {
                    picker.close()
                    bar.book.setLayoutByName(name)
                }
            }

            DeskHover {
                id: layoutButton
                objectName: "layoutButton"
                height: 30
                width: layoutRow.implicitWidth
                radius: 6
                tooltip: "Layout"
                selected: picker.isOpen
                tapAction: () => picker.toggle()

                Row {
                    id: layoutRow
                    spacing: 6
                    leftPadding: 8
                    rightPadding: 8
                    height: 30
                    WsLayoutGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 14
                        layout: bar.active ? bar.active.layout : "grid4"
                        color: DeskPalette.textSecondary
                    }
                    AppText {
                        objectName: "layoutLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: bar.active ? WsSplitMath.layouts().find(l => l.name === bar.active.layout).label : ""
                        style: DeskText.label.weight(600).color(DeskPalette.text)
                    }
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron-down"
                        size: 12
                        color: DeskPalette.textMuted
                    }
                }
            }
        }
    }
}
