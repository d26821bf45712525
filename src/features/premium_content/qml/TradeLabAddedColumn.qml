import QtQuick
import Tessaron.Desk
import Tessaron.ScannerKit

// When a pick was made, as a sortable date column wide enough for the whole
// date ("Dec 30, 2026"), which tells apart the picks of one stock.
DeskScanColumn {
    id: column
    property var dateOf: row => null
    kind: "number"
    label: "Added"
    width: 104
    small: true
    value: row => { const d = column.dateOf(row); return d && !isNaN(d.getTime()) ? d.getTime() : null }
    format: v => v === null || v === undefined ? "-" : DeskFormat.date(new Date(v))
}
