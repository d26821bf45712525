import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// A level of a pick as a column: its price over its distance from the
// reference price. It sorts by that distance, so a click orders the picks by
// how far the price must move to reach the level; none sort last.
DeskScanColumn {
    id: column
    // The frame that measures (DeskTradeLabFrame).
    property var frame: null
    property string levelRole
    readonly property bool measuredFromAlert: frame ? frame.useAlertPrice : false

    kind: "number"
    role: levelRole
    width: 96
    sortKey: row => column.frame ? column.frame.distanceOf(row, row[column.levelRole]) : null
    cellType: "tradelab-level"
    cellFills: false
    cell: Component {
        TradeLabLevelCell {
            required property var row
            level: row[column.levelRole] ?? 0
            distance: column.frame ? (column.measuredFromAlert, column.frame.distanceOf(row, level)) : null
        }
    }
}
