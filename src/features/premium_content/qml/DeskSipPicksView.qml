import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// SIP picks in the trade lab: the monthly amount, the target and how long,
// measured from the live price.
DeskTradeLabFrame {
    id: view
    objectName: "deskSipPicksView"
    title: "SIP In Stocks"
    icon: "piggy-bank"
    kind: "sip_stocks"
    singular: "SIP pick"
    pluralNoun: "SIP picks"
    setupTitle: "SIP plan"
    dateOf: row => row.pickedAt ?? null
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "change"; width: 86; priority: 1; value: view.liveChange },
        DeskScanColumn { kind: "number"; label: "Monthly"; role: "suggestedSipAmount"; width: 96; priority: 0; tooltip: "Monthly SIP amount"; format: v => "Rs " + DeskFormat.whole(v) },
        TradeLabLevelColumn { frame: view; label: "Target"; levelRole: "targetPrice"; priority: 0 },
        DeskScanColumn { kind: "text"; label: "Duration"; role: "targetDuration"; width: 104; flex: 1; numeric: true; priority: 2 },
        TradeLabAddedColumn { priority: 3; dateOf: view.dateOf }
    ]
    setup: Component {
        TradeLabSetup {
            id: block
            TradeLabStatBox {
                stats: block.row ? [{ label: "Monthly", value: "Rs " + DeskFormat.whole(block.row.suggestedSipAmount) },
                                    { label: "Target", value: DeskFormat.price(block.row.targetPrice), tone: "gain" },
                                    { label: "Duration", value: block.row.targetDuration || "-" }] : []
            }
            TradeLabLadder {
                visible: block.row !== null && block.row.targetPrice > 0 && block.reference > 0
                reference: block.reference
                levels: block.row ? [{ label: "Target", price: block.row.targetPrice, tone: "gain" }] : []
            }
            TradeLabReasons { visible: block.row !== null && block.row.reasons.length > 0; reasons: block.row ? block.row.reasons : [] }
            TradeLabNote { title: "Note"; text: block.row ? block.row.remarks : "" }
            TradeLabFacts { facts: [{ label: "Added", value: block.row && block.row.pickedAt ? DeskFormat.date(block.row.pickedAt) : "-" }] }
        }
    }
}
