import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Investment picks in the trade lab: the fundamentals behind each, its
// reason and its risks.
DeskTradeLabFrame {
    id: view
    objectName: "deskInvestmentPicksView"
    title: "Investment Picks"
    icon: "gem"
    kind: "investment_stocks"
    singular: "investment pick"
    pluralNoun: "investment picks"
    setupTitle: "Fundamentals"
    dateOf: row => row.pickedAt ?? null
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "change"; width: 86; priority: 1; value: view.liveChange },
        DeskScanColumn { kind: "number"; label: "EPS"; role: "eps"; width: 84; priority: 1; format: v => Number(v).toFixed(2) },
        DeskScanColumn { kind: "number"; label: "P/E"; role: "pe"; width: 74; priority: 1; format: v => Number(v).toFixed(2) },
        DeskScanColumn { kind: "number"; label: "Div yield"; role: "divYield"; width: 86; priority: 0; format: v => DeskFormat.percent(v, 2, false); colorOf: row => DeskPalette.gain },
        TradeLabAddedColumn { priority: 3; dateOf: view.dateOf }
    ]
    setup: Component {
        TradeLabSetup {
            id: block
            TradeLabStatBox {
                stats: block.row ? [{ label: "EPS", value: Number(block.row.eps).toFixed(2) }, { label: "P/E", value: Number(block.row.pe).toFixed(2) },
                                    { label: "Div yield", value: block.row.divYieldDisplay, tone: "gain" }] : []
            }
            TradeLabNote { title: "Reason"; text: block.row ? block.row.reason : "" }
            TradeLabNote { title: "Risks"; titleColor: DeskPalette.amber; text: block.row ? block.row.remarks : "" }
            TradeLabFacts { facts: [{ label: "Added", value: block.row && block.row.pickedAt ? DeskFormat.date(block.row.pickedAt) : "-" }] }
        }
    }
}
