import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Consolidating picks in the trade lab: the range a stock has held, how
// wide and how long, and the levels beyond it.
DeskTradeLabFrame {
    id: view
    objectName: "deskConsolidatingPicksView"
    title: "Consolidating Picks"
    icon: "align-center-horizontal"
    kind: "strong_consolidation"
    singular: "consolidating pick"
    pluralNoun: "consolidating picks"
    alertRole: "entryPrice"
    function widthOf(row) {
        return row.consolidationRangeLower > 0
            ? (row.consolidationRangeUpper - row.consolidationRangeLower) / row.consolidationRangeLower * 100 : 0
    }
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "change"; width: 86; priority: 1; value: view.liveChange },
        TradeLabLevelColumn { frame: view; label: "Range low"; levelRole: "consolidationRangeLower"; priority: 0 },
        TradeLabLevelColumn { frame: view; label: "Range high"; levelRole: "consolidationRangeUpper"; priority: 0 },
        DeskScanColumn { kind: "number"; label: "Width"; width: 74; priority: 2; tooltip: "Range width"; value: row => view.widthOf(row); format: v => DeskFormat.percent(v, 2, false) },
        DeskScanColumn { kind: "number"; label: "Days"; role: "consolidationDays"; width: 62; priority: 3; tooltip: "Days in range"; format: v => v > 0 ? String(v) : "-" },
        TradeLabLevelColumn { frame: view; label: "Next sup"; levelRole: "nextSupport"; priority: 4; tooltip: "Next support" },
        TradeLabLevelColumn { frame: view; label: "Next res"; levelRole: "nextResistance"; priority: 4; tooltip: "Next resistance" },
        TradeLabAddedColumn { priority: 3; dateOf: view.dateOf }
    ]
    setup: Component {
        TradeLabSetup {
            id: block
            DeskRangeBar {
                visible: block.row !== null && block.row.consolidationRangeUpper > block.row.consolidationRangeLower && block.reference > 0
                width: parent.width
                label: "Range"
                low: block.row ? block.row.consolidationRangeLower : 0
                high: block.row ? block.row.consolidationRangeUpper : 0
                current: block.reference
            }
            TradeLabStatBox {
                stats: !block.row ? [] : [{ label: "Width", value: block.row.rangeWidthDisplay }].concat(block.row.consolidationDays > 0 ? [
                    { label: "Days", value: String(block.row.consolidationDays) },
                    { label: "Top touches", value: String(block.row.upperRangeTouches), tone: "loss" },
                    { label: "Bottom touches", value: String(block.row.lowerRangeTouches), tone: "gain" }] : [])
            }
            TradeLabLadder {
                reference: block.reference
                fromAlert: view.useAlertPrice && view.alertOf(block.row) > 0
                levels: block.row ? [
                    { label: "Next resistance", price: block.row.nextResistance, tone: "loss" },
                    { label: "Range high", price: block.row.consolidationRangeUpper, tone: "loss" },
                    { label: "Range low", price: block.row.consolidationRangeLower, tone: "gain" },
                    { label: "Next support", price: block.row.nextSupport, tone: "gain" }
                ] : []
            }
            TradeLabTail { remarks: block.row ? block.row.remarks : ""; date: block.row ? block.row.date : null; alertPrice: block.row ? block.row.entryPrice : 0 }
        }
    }
}
