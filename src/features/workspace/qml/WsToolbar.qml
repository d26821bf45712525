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
            Item { width: 2; height: 1 }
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

        DeskHover {
            id: layoutButton
            objectName: "layoutButton"
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            radius: 6
            tooltip: "Layout"
            selected: picker.opened
            tapAction: () => picker.opened ? picker.close() : picker.open()

            Row {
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

            Popup {
                id: picker
                objectName: "layoutPicker"
                y: layoutButton.height + 4
                x: layoutButton.width - width
                width: 342
                height: Math.min(460, implicitHeight)
                padding: 10
                background: Rectangle {
                    color: DeskPalette.surface
                    border.color: DeskPalette.border
                    radius: 10
                }
                contentItem: Flow {
                    spacing: 8
                    Repeater {
                        model: WsSplitMath.layouts()
                        delegate: DeskHover {
                            required property var modelData
                            objectName: "layout_" + modelData.name
                            width: 100
                            height: 74
                            radius: 8
                            selected: bar.active && bar.active.layout === modelData.name
                            tapAction: () => {
                                picker.close()
                                bar.book.setLayoutByName(modelData.name)
                            }
                            Column {
                                anchors.centerIn: parent
                                spacing: 6
                                WsLayoutGlyph {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 44
                                    height: 32
                                    layout: modelData.name
                                    color: DeskPalette.textSecondary
                                }
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: modelData.label
                                    style: DeskText.caption
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
