import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// Tradable breakouts in the trade lab, filtered by stage, each with the
// confirmations it has.
DeskTradeLabFrame {
    id: view
    objectName: "deskBreakoutTradableView"
    title: "Breakout Tradable"
    icon: "rocket"
    kind: "breakout_stock"
    singular: "tradable breakout"
    pluralNoun: "tradable breakouts"
    alertRole: "entryPrice"
    filterDefs: [
        { title: "Stage", role: "breakoutType",
          choices: [{ value: "Fresh Breakout", color: DeskPalette.gain }, { value: "Retest Done", color: DeskPalette.blue },
                    { value: "Pullback in Progress", color: DeskPalette.amber },
                    { value: "Extended After Breakout", color: DeskPalette.violet }]
                   .map(c => ({ value: c.value, label: TradeLab.sentence(c.value), color: c.color })) }
    ]
    function stageTone(text) {
        return ({ "Fresh Breakout": "gain", "Retest Done": "blue", "Pullback in Progress": "amber",
                  "Extended After Breakout": "purple" })[text] ?? "blue"
    }
    function checks(row) {
        return [{ label: "Volume", done: row.volumeConfirmation }, { label: "Candle close", done: row.candleClosingConfirmation },
                { label: "EMA", done: row.emaConfirmation }, { label: "Pullback", done: row.pullbackConfirmation },
                { label: "Trend", done: row.trendConfirmation }]
    }
    TradeLabTones { id: tones }
    columns: [
        DeskScanColumn { kind: "stock"; role: "stockSymbol"; nameOf: row => row.stockName; priority: 0 },
        DeskScanColumn { kind: "ltp"; width: 80; priority: 0; value: view.liveLtp },
        DeskScanColumn { kind: "change"; width: 86; priority: 1; value: view.liveChange },
        TradeLabLevelColumn { frame: view; label: "Breakout"; levelRole: "breakoutLevel"; priority: 0 },
        TradeLabLevelColumn { frame: view; label: "Next res"; levelRole: "nextResistance"; priority: 2; tooltip: "Next resistance" },
        TradeLabLevelColumn { frame: view; label: "Support"; levelRole: "closingSupport"; priority: 3 },
        DeskScanColumn {
            id: strength
            kind: "number"; label: "Strength"; role: "confirmationCount"; width: 96; priority: 1
            cellType: "tradelab-strength"; cellFills: false
            cell: Component {
                Row {
                    required property var row
                    spacing: 6
                    TradeLabScoreBar { anchors.verticalCenter: parent.verticalCenter; score: row.confirmationCount; total: 5 }
                    AppText { text: row.confirmationCount; style: DeskText.number.color(tones.of(TradeLab.scoreTone(row.confirmationCount))) }
                }
            }
        },
        DeskScanColumn { kind: "tag"; label: "Stage"; width: 172; priority: 4; value: row => TradeLab.sentence(row.breakoutType); colorOf: row => tones.of(view.stageTone(row.breakoutType)) },
        TradeLabAddedColumn { priority: 3; dateOf: view.dateOf }
    ]
    setup: Component {
        TradeLabSetup {
            id: block
            TradeLabTags { tags: block.row ? [{ text: TradeLab.sentence(block.row.breakoutType), tone: view.stageTone(block.row.breakoutType) }] : [] }
            TradeLabLadder {
                reference: block.reference
                fromAlert: view.useAlertPrice && view.alertOf(block.row) > 0
                levels: block.row ? [
                    { label: "Next resistance", price: block.row.nextResistance, tone: "loss" },
                    { label: "Day high", price: block.row.dayHigh, tone: "gain" },
                    { label: "Breakout", price: block.row.breakoutLevel, tone: "brandText" },
                    { label: "Day low", price: block.row.dayLow, tone: "loss" },
                    { label: "Support", price: block.row.closingSupport, tone: "gain" }
                ] : []
            }
            TradeLabChecklist { visible: block.row !== null && block.row.confirmationCount > 0; checks: block.row ? view.checks(block.row) : [] }
            TradeLabTail { remarks: block.row ? block.row.remarks : ""; date: block.row ? block.row.date : null; alertPrice: block.row ? block.row.entryPrice : 0 }
        }
    }
}
