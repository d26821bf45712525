import QtQuick
import Tessaron.Desk

// Label/value lines in columns, read left to right, then top to bottom. The
// requested columns drop one by one while they would be narrower than
// minColumnWidth.
// An entry (DeskKv) is a plain object: label and value texts, and optionally
// valueColor (or tone: "gain", "loss", "neutral"), icon, iconColor (or
// iconTone, also "amber") and tooltip; one with shown false is left out.
//   DeskKeyValueGrid { width: parent.width; columns: 2; minColumnWidth: 150
//                      entries: [{ label: "Open", value: "512.00" }, { label: "Close", value: c, shown: hasClose }] }
Item {
    id: grid
    objectName: "deskKeyValueGrid"

    property var entries: []
    property int columns: 1
    property real rowHeight: 34
    property real minColumnWidth: 0
    readonly property real gap: 24
    readonly property var shownEntries: entries ? Array.prototype.filter.call(entries, entry => entry.shown !== false) : []
    readonly property int columnCount: {
        let n = Math.max(columns, 1)
        while (n > 1 && width / n < minColumnWidth)
            --n
        return n
    }
    readonly property int rowCount: Math.ceil(shownEntries.length / columnCount)
    readonly property real columnWidth: (width - gap * (columnCount - 1)) / columnCount
    readonly property color hairline: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"

    implicitHeight: rowCount * rowHeight

    Repeater {
        model: grid.rowCount * grid.columnCount
        Item {
            id: slot
            required property int index
            readonly property int row: Math.floor(index / grid.columnCount)
            readonly property int column: index % grid.columnCount
            x: column * (grid.columnWidth + grid.gap)
            y: row * grid.rowHeight
            width: grid.columnWidth
            height: grid.rowHeight
            DeskKvCell {
                anchors.fill: parent
                entry: grid.shownEntries[slot.index] ?? null
                visible: entry !== null
            }
            Rectangle {
                objectName: "deskKvHairline"
                visible: slot.row < grid.rowCount - 1
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: grid.hairline
            }
        }
    }
}
