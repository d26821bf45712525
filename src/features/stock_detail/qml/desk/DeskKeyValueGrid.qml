import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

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

    // The lines are made in C++, without a delegate for each: the overview
    // shows some 25 at once.
    DeskKvLines {
        objectName: "deskKvLines"
        entries: grid.shownEntries
        columnCount: grid.columnCount
        columnWidth: grid.columnWidth
        rowHeight: grid.rowHeight
        gap: grid.gap
        labelStyle: DeskText.label
        valueStyle: DeskText.number
        hairlineColor: grid.hairline
    }
}
