import QtQuick
import Tessaron.Desk

// A "More" icon button whose menu opens just under it; the entries are built
// only when it is pressed.
//   DeskMoreButton { entries: () => [{ label: "Open", icon: "arrow-up-right", action: open }] }
DeskIconButton {
    id: more
    objectName: "deskMoreButton"

    property var entries: null // () => list of entries

    icon: "ellipsis"
    tooltip: "More"
    boxSize: 28
    iconSize: 15
    pressAction: () => {
        const list = typeof more.entries === "function" ? more.entries() : []
        DeskDialogs.showDeskContextMenu(more, list, more.mapToGlobal(0, more.height + 2))
    }
}
