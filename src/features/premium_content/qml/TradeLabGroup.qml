import QtQuick
import Tessaron.Desk

// Rows on the tinted box, each inset 12 at the sides, divided by lines.
TradeLabBox {
    id: group
    default property alias rows: column.data
    property real rowHeight: 0
    width: parent ? parent.width : 0
    height: column.height
    Column {
        id: column
        x: 12
        width: parent.width - 24
        function stretch() {
            for (let i = 0; i < children.length; ++i)
                children[i].width = width
        }
        onChildrenChanged: stretch()
        onWidthChanged: stretch()
    }
    // Rows that take space (a repeater itself takes none).
    readonly property var shownRows: {
        column.height // re-read when rows come or go
        return Array.from(column.children).filter(c => c.visible && c.height > 0)
    }
    Repeater {
        model: Math.max(0, group.shownRows.length - 1)
        Rectangle {
            required property int index
            readonly property Item below: group.shownRows[index + 1] ?? null
            y: below ? below.y : 0
            width: group.width
            height: 1
            color: group.divider
        }
    }
}
