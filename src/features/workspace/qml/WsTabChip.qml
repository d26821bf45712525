import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// One workspace's tab: a click shows it, a double click renames it in place,
// the right button opens its menu.
DeskHover {
    id: chip
    objectName: "tab_" + name

    property string workspaceId
    property string name
    property bool active: false
    property bool closable: false
    property var store: null
    property bool renaming: false
    readonly property var nameStyle: active ? DeskText.label.size(12.5).weight(600).color(DeskPalette.text)
                                            : DeskText.label.size(12.5).weight(500).color(DeskPalette.textSecondary)

    height: 30
    width: row.implicitWidth
    radius: 8
    color: active ? DeskPalette.surface : null
    tapAction: () => store.select(workspaceId)
    accessibleRole: Accessible.PageTab
    accessibleName: name
    checkable: true
    checked: active
    doubleTapAction: () => startRename()
    secondaryTapAction: point => menu.open(point)

    function startRename() {
        menu.close()
        editor.text = name
        editor.selectAll()
        renaming = true
        Qt.callLater(() => { if (chip.renaming) editor.forceActiveFocus() })
    }

    function commit() {
        if (!renaming)
            return
        renaming = false
        store.rename(workspaceId, editor.text)
    }

    // The active tab stands raised on the toolbar.
    DeskSurface {
        objectName: "tabRaised"
        anchors.fill: parent
        visible: chip.active
        radius: 8
        borderWidth: 1
        shadowStrength: DeskPalette.isDark ? 0 : 0.4
    }

    Row {
        id: row
        height: 30
        leftPadding: 10
        rightPadding: 10

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "layout-dashboard"
            size: 13
            color: chip.active ? DeskPalette.brandGreen : DeskPalette.textMuted
        }
        Item { width: 7; height: 1 }
        AppText {
            objectName: "tabName"
            anchors.verticalCenter: parent.verticalCenter
            visible: !chip.renaming
            text: chip.name
            maximumLineCount: 1
            style: chip.nameStyle
        }
        TextInput {
            id: editor
            objectName: "tabEditor"
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.renaming
            width: 120
            color: chip.nameStyle.textColor
            selectionColor: DeskPalette.selected
            font: chip.nameStyle.font
            clip: true
            cursorDelegate: Rectangle {
                width: 1.5
                height: 14
                color: DeskPalette.brandGreen
                visible: editor.cursorVisible
            }
            onAccepted: chip.commit()
            onActiveFocusChanged: if (!activeFocus) chip.commit()
            Keys.onEscapePressed: chip.renaming = false
        }
        Item { width: 6; height: 1; visible: tabClose.visible }
        DeskIconButton {
            id: tabClose
            objectName: "tabClose"
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.closable && (chip.hovering || chip.active)
            icon: "x"
            tooltip: "Close"
            boxSize: 16
            iconSize: 11
            pressAction: () => chip.store.close(chip.workspaceId)
        }
    }

    WsPopoverController { id: menu }
    // The menu hangs from the click point.
    WsPopover {
        anchors.fill: parent
        controller: menu
        panelWidth: 190
        maximumHeight: 460
        content: WsMenu {
            objectName: "tabMenu"
            entries: [
                { label: "Rename", icon: "pencil", action: () => { menu.close(); chip.startRename() } },
                { label: "Duplicate", icon: "copy", action: () => { menu.close(); chip.store.duplicate(chip.workspaceId) } },
                null,
                { label: "Close", icon: "x", enabled: chip.closable,
                  action: () => { menu.close(); chip.store.close(chip.workspaceId) } }
            ]
        }
    }
}
