import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Support setups in the trade lab: each stock's support ladder, its type and
// trend, filtered by both; a level the price has touched is marked reached.
DeskTradeLabFrame {
    id: view
    objectName: "deskSupportSetupsView"
    title: "Support Setups"
    icon: "magnet"
    kind: "stocks_near_support"
    singular: "support setup"
    pluralNoun: "support setups"
    alertRole: "entryPrice"
    filterDefs: [
        { title: "Support type", role: "supportType",
          choices: ["Previous Consolidation Zone", "Swing Low Support", "Trendline Support", "Fibonacci Level Support",
                    "Volume Demand Zone"].map(v => ({ value: v, label: TradeLab.sentence(v) })) },
        { title: "Trend", role: "trendDirection",
          choices: [{ value: "Uptrend", label: "Uptrend", color: DeskPalette.gain },
                    { value: "Sideways", label: "Sideways", color: DeskPalette.blue },
                    { value: "Downtrend", label: "Downtrend", color: DeskPalette.loss }] }
    ]
    function trendTone(text) {
        return text === "Uptrend" ? "gain" : text === "Downtrend" ? "loss" : "blue"
    }
    // Whether the reference has reached a level (a support from above, a resistance from below).
    function touched(level, reference, support) {
        return level > 0 && reference > 0 && (support ? level >= reference : level <= reference)
    }
    TradeLabTones { id: tones }
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "change"; width: 86; priority: 1; value: view.liveChange },
        TradeLabLevelColumn { frame: view; label: "Support"; levelRole: "immediateSupport"; priority: 0 },
        TradeLabLevelColumn { frame: view; label: "Resistance"; levelRole: "immediateResistance"; priority: 0 },
        TradeLabLevelColumn { frame: view; label: "Major sup"; levelRole: "majorSupport"; priority: 4; tooltip: "Major support" },
        TradeLabLevelColumn { frame: view; label: "Major res"; levelRole: "majorResistance"; priority: 4; tooltip: "Major resistance" },
        DeskScanColumn { kind: "tag"; label: "Trend"; role: "trendDirection"; width: 100; priority: 2; colorOf: row => tones.of(view.trendTone(row.trendDirection)) },
        DeskScanColumn { kind: "tag"; label: "Support type"; width: 186; priority: 5; value: row => TradeLab.sentence(row.supportType); colorOf: row => DeskControls.brandText },
        TradeLabAddedColumn { priority: 3; dateOf: view.dateOf }
    ]
    setup: Component {
        TradeLabSetup {
            id: block
            TradeLabTags {
                tags: block.row ? [{ text: block.row.trendDirection, tone: view.trendTone(block.row.trendDirection) },
                                   { text: TradeLab.sentence(block.row.supportType), tone: "brandText" }] : []
            }
            TradeLabLadder {
                reference: block.reference
                fromAlert: view.useAlertPrice && view.alertOf(block.row) > 0
                levels: block.row ? [
                    { label: "Next resistance", price: block.row.nextResistance, tone: "loss", reached: view.touched(block.row.nextResistance, block.reference, false) },
                    { label: "Major resistance", price: block.row.majorResistance, tone: "loss", reached: view.touched(block.row.majorResistance, block.reference, false) },
                    { label: "Resistance", price: block.row.immediateResistance, tone: "loss", reached: view.touched(block.row.immediateResistance, block.reference, false) },
                    { label: "Support", price: block.row.immediateSupport, tone: "gain", reached: view.touched(block.row.immediateSupport, block.reference, true) },
                    { label: "Major support", price: block.row.majorSupport, tone: "gain", reached: view.touched(block.row.majorSupport, block.reference, true) },
                    { label: "Next support", price: block.row.nextSupport, tone: "gain", reached: view.touched(block.row.nextSupport, block.reference, true) }
                ] : []
            }
            TradeLabTail { remarks: block.row ? block.row.remarks : ""; date: block.row ? block.row.date : null; alertPrice: block.row ? block.row.entryPrice : 0 }
        }
    }
}
