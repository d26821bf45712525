import QtQuick
import Tessaron.Desk

// Tiles side by side in equal widths, 8 apart.
//   DeskSummaryRow { width: 320; DeskSummaryTile { ... } DeskSummaryTile { ... } }
Row {
    id: row

    spacing: 8

    function lay() {
        const shown = []
        for (let i = 0; i < children.length; ++i)
            if (children[i].visible)
                shown.push(children[i])
        const each = shown.length > 0 ? (width - spacing * (shown.length - 1)) / shown.length : 0
        for (const child of shown)
            child.width = each
    }
    onWidthChanged: lay()
    onChildrenChanged: lay()
    Component.onCompleted: lay()
}
