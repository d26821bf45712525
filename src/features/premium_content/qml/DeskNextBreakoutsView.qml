import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Next breakouts in the trade lab: the resistance that may break and the
// levels around it.
DeskTradeLabFrame {
    id: view
    objectName: "deskNextBreakoutsView"
    title: "Next Breakouts"
    icon: "trending-up"
    kind: "breakable_resistance"
    singular: "next breakout"
    pluralNoun: "next breakouts"
    alertRole: "entryPrice"
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "change"; width: 86; priority: 1; value: view.liveChange },
        TradeLabLevelColumn { frame: view; label: "Resistance"; levelRole: "closingResistance"; priority: 0 },
        TradeLabLevelColumn { frame: view; label: "Next res"; levelRole: "nextResistance"; priority: 2; tooltip: "Next resistance" },
        TradeLabLevelColumn { frame: view; label: "Support"; levelRole: "closingSupport"; priority: 1 },
        TradeLabLevelColumn { frame: view; label: "Next sup"; levelRole: "nextSupport"; priority: 4; tooltip: "Next support" },
        TradeLabAddedColumn { priority: 3; dateOf: view.dateOf }
    ]
    setup: Component {
        TradeLabSetup {
            id: block
            TradeLabLadder {
                reference: block.reference
                fromAlert: view.useAlertPrice && view.alertOf(block.row) > 0
                levels: block.row ? [
                    { label: "Next resistance", price: block.row.nextResistance, tone: "loss" },
                    { label: "Resistance", price: block.row.closingResistance, tone: "loss" },
                    { label: "Support", price: block.row.closingSupport, tone: "gain" },
                    { label: "Next support", price: block.row.nextSupport, tone: "gain" }
                ] : []
            }
            TradeLabTail { remarks: block.row ? block.row.remarks : ""; date: block.row ? block.row.date : null; alertPrice: block.row ? block.row.entryPrice : 0 }
        }
    }
}
