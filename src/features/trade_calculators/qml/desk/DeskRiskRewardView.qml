import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.TradeCalculators

// The desktop body of "/risk-reward": capital, entry, stop and target (after
// an optional stock pick) give at once the shares, what the stop costs and
// the target earns after fees and tax, the ratio and its rating, and a map
// of the three levels. The phone planner's arithmetic; nothing is stored.
DeskToolLayout {
    id: view
    objectName: "deskRiskRewardView"

    property var stock: null
    property var capital: null
    property var entry: null
    property var stopLoss: null
    property var target: null
    // A new generation recreates every box empty.
    property int generation: 0

    readonly property var plan: DeskCalc.riskReward(capital, entry, stopLoss, target)
    readonly property var liveStock: stock ? (DeskCalc.liveStock(stocks.value, stock.symbol) ?? stock) : null
    readonly property var liveLtp: liveStock && liveStock.ltp > 0 ? Math.round(liveStock.ltp * 100) / 100 : null
    readonly property bool anySet: stock !== null || capital !== null || entry !== null || stopLoss !== null || target !== null
    readonly property color ratingColor: plan.ready ? toneColor(plan.ratingTone) : DeskPalette.textMuted

    function toneColor(tone) {
        switch (tone) {
        case "gain": return DeskPalette.gain
        case "brand": return DeskControls.brandText
        case "amber": return DeskPalette.amber
        case "neutral": return DeskPalette.neutral
        case "loss": return DeskPalette.loss
        default: return DeskPalette.text
        }
    }
    function pick(picked) {
        view.stock = picked
        view.entry = picked.ltp > 0 ? Math.round(picked.ltp * 100) / 100 : null
    }
    function clearStock() {
        view.stock = null
        view.entry = null
    }
    function reset() {
        view.stock = null
        view.capital = null
        view.entry = null
        view.stopLoss = null
        view.target = null
        view.generation += 1
    }

    StockWatch { id: stocks }

    title: "Risk Reward"
    icon: DeskToolIcon { icon: "target" }
    showSide: false
    body: DeskFormLayout {
        breakpoint: 820
        formWidth: 380
        maxWidth: 1200
        anchors.fill: parent
        anchors.margins: 20
        form: [
            DeskFormSection {
                title: "Stock"
                Item {
                    height: 52
                    DeskStockAutocomplete {
                        objectName: "deskRrStockSearch"
                        visible: view.stock === null
                        x: 12
                        width: parent.width - 24
                        anchors.verticalCenter: parent.verticalCenter
                        hint: "Symbol or company"
                        suggestionsWidth: 340
                        fieldHeight: 32
                        pickAction: s => view.pick(s)
                    }
                    DeskRrStockRow {
                        visible: view.stock !== null
                        anchors.fill: parent
                        stock: view.liveStock
                        clearAction: () => view.clearStock()
                    }
                }
            },
            DeskFormSection {
                title: "Trade"
                trailing: DeskLinkButton {
                    objectName: "deskRrReset"
                    visible: view.anySet
                    label: "Reset"
                    clickAction: () => view.reset()
                }
                Repeater {
                    // One model entry a generation: a reset makes fresh boxes.
                    model: [view.generation]
                    Column {
                        required property int modelData
                        width: parent ? parent.width : 0
                        DeskToolFormRow {
                            width: parent.width
                            label: "Capital"
                            DeskToolFormField { objectName: "deskRrCapital"; suffix: "Rs"; value: view.capital; changeAction: v => view.capital = v; Accessible.name: "Capital" }
                        }
                        Rectangle { width: parent.width; height: 1; color: DeskPalette.hairline }
                        DeskToolFormRow {
                            width: parent.width
                            label: "Entry"
                            // Notes take room only while shown.
                            detail: view.liveLtp !== null && view.liveLtp !== view.entry ? useLtp : null
                            property Item useLtp: DeskLinkButton {
                                objectName: "deskRrUseLtp"
                                label: view.liveLtp !== null ? "Use LTP " + DeskFormat.price(view.liveLtp) : ""
                                clickAction: () => view.entry = view.liveLtp
                            }
                            DeskToolFormField { objectName: "deskRrEntry"; suffix: "Rs"; decimal: true; value: view.entry; changeAction: v => view.entry = v; Accessible.name: "Entry" }
                        }
                        Rectangle { width: parent.width; height: 1; color: DeskPalette.hairline }
                        DeskToolFormRow {
                            width: parent.width
                            label: "Stop loss"
                            detail: stopGap.text !== "" ? stopGap : null
                            property Item stopGap: AppText { text: DeskCalc.gap(view.entry, view.stopLoss, true); style: DeskText.numberSmall.color(DeskPalette.loss) }
                            DeskToolFormField { objectName: "deskRrStop"; suffix: "Rs"; decimal: true; value: view.stopLoss; changeAction: v => view.stopLoss = v; Accessible.name: "Stop loss" }
                        }
                        Rectangle { width: parent.width; height: 1; color: DeskPalette.hairline }
                        DeskToolFormRow {
                            width: parent.width
                            label: "Target"
                            detail: targetGap.text !== "" ? targetGap : null
                            property Item targetGap: AppText { text: DeskCalc.gap(view.entry, view.target, false); style: DeskText.numberSmall.color(DeskPalette.gain) }
                            DeskToolFormField { objectName: "deskRrTarget"; suffix: "Rs"; decimal: true; value: view.target; changeAction: v => view.target = v; Accessible.name: "Target" }
                        }
                    }
                }
            },
            DeskCalcMessage { text: view.plan.message }
        ]
        results: DeskRrResults {
            plan: view.plan
            ratingColor: view.ratingColor
            toneColor: view.toneColor
        }
    }
}
