import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Services

// One tool of the all-tools page: the hub's card, lifted under the mouse,
// pressed smaller, outlined in green under keyboard focus, its shadow
// dropped while lifted. A click or Enter
// opens it; a right click, Shift+F10 or the menu key opens its menu.
Item {
    id: tile
    objectName: "deskServiceTile_" + (tool ? tool.title : "")

    property var tool: null
    property bool liveMarks: true
    property bool marketOpen: false
    property bool pinned: false
    property bool alwaysOnDesk: false
    property bool deskFull: false
    property var openAction: null
    property var pinAction: null
    property var editAction: null

    property bool menuOpen: false
    readonly property bool lifted: hover.hovered || menuOpen
    readonly property bool pressed: tap.pressed

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tool ? tool.title : ""

    function menuEntries() {
        const entries = [{ label: "Open", icon: "external-link", action: () => tile.run(tile.openAction) }]
        if (tile.alwaysOnDesk)
            entries.push({ label: "Always on your desk", icon: "briefcase-business", action: null, muted: true })
        else if (tile.pinned)
            entries.push({ label: "Remove from Trading Desk", icon: "pin-off", action: () => tile.run(tile.pinAction) })
        else if (tile.deskFull)
            entries.push({ label: "Trading Desk is full", icon: "briefcase-business", action: () => tile.run(tile.pinAction), muted: true })
        else
            entries.push({ label: "Pin to Trading Desk", icon: "briefcase-business", action: () => tile.run(tile.pinAction) })
        entries.push(null)
        entries.push({ label: "Edit Trading Desk", icon: "pencil", action: () => tile.run(tile.editAction) })
        return entries
    }
    function run(action) {
        if (typeof action === "function")
            action()
    }
    function openMenuAt(x, y) {
        tile.menuOpen = true
        const closed = DeskDialogs.showDeskContextMenu(tile, tile.menuEntries(), tile.mapToGlobal(x, y))
        if (closed && closed.then)
            closed.then(() => { if (tile) tile.menuOpen = false })
        else
            tile.menuOpen = false
    }

    Keys.onPressed: event => {
        const plain = (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) === 0
        if ((event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier) && plain) || (event.key === Qt.Key_Menu && event.modifiers === Qt.NoModifier)) {
            tile.openMenuAt(8, (tile.height > 0 ? tile.height : 100) - 6)
            event.accepted = true
        } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) && event.modifiers === Qt.NoModifier) {
            tile.run(tile.openAction)
            event.accepted = true
        }
    }

    Item {
        id: lift
        anchors.fill: parent
        scale: tile.pressed ? 0.97 : tile.lifted ? 1.03 : 1.0
        Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

        Rectangle {
            objectName: "deskServiceTileFocus"
            anchors.fill: parent
            anchors.margins: -2
            radius: 12
            color: "transparent"
            border.width: 2
            border.color: "#FF009E72"
            opacity: tile.activeFocus ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        }
        BoxShadow {
            objectName: "deskServiceTileShadow"
            anchors.fill: parent
            radius: 10
            color: DeskPalette.isDark ? Qt.rgba(0, 0, 0, 0.4) : Qt.rgba(0, 0, 0, 0.1)
            blur: 16
            spread: -3
            offsetY: 5
            opacity: tile.lifted && !tile.pressed ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        }
        ServicesCard {
            anchors.fill: parent
            title: tile.tool ? tile.tool.title : ""
            icon: tile.tool ? tile.tool.icon : ""
            svgIcon: tile.tool ? tile.tool.svgIcon : ""
            liveCapable: tile.liveMarks && tile.tool !== null && tile.tool.liveCapable === true
            marketOpen: tile.marketOpen
            interactive: false
        }
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler {
        id: tap
        acceptedButtons: Qt.LeftButton
        onTapped: tile.run(tile.openAction)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point) => tile.openMenuAt(point.position.x, point.position.y)
    }
}
