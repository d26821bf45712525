import QtQuick
import Tessaron.Desk
import Tessaron.TradeCalculators

// What a sale brings after fees and capital gains tax, and its profit.
DeskFormLayout {
    id: calc
    objectName: "deskSellCalc"
    property var units: null
    property var buyPrice: null
    property var sellPrice: null
    property bool institutional: false
    property bool overYear: true
    readonly property var sheet: DeskCalc.sell(units, buyPrice, sellPrice, institutional, overYear,
                                               fees.broker, fees.sebon, fees.dp)
    readonly property color profitColor: calc.sheet.subtitleTone === "gain" ? DeskPalette.gain
                                       : calc.sheet.subtitleTone === "loss" ? DeskPalette.loss : DeskPalette.neutral

    form: [
        DeskFormSection {
            title: "Sell"
            DeskCalcNumRow { label: "Units"; decimal: false; changeAction: v => calc.units = v }
            DeskCalcNumRow { label: "Buy price"; suffix: "Rs"; changeAction: v => calc.buyPrice = v }
            DeskCalcNumRow { label: "Sell price"; suffix: "Rs"; changeAction: v => calc.sellPrice = v }
        },
        DeskFormSection {
            title: "Tax"
            DeskCalcChoiceRow {
                label: "Seller"; values: [false, true]; selected: calc.institutional
                labelOf: v => v ? "Institution" : "Individual"; changeAction: v => calc.institutional = v
            }
            DeskCalcChoiceRow {
                label: "Held"; values: [false, true]; selected: calc.overYear
                labelOf: v => v ? "Over 1 year" : "Under 1 year"; changeAction: v => calc.overYear = v
            }
        },
        DeskCalcFees { id: fees }
    ]
    results: DeskSummary {
        objectName: "deskSellSummary"
        title: "You receive"
        ready: calc.sheet.ready
        hero: calc.sheet.hero
        subtitle: calc.sheet.subtitle
        subtitleColor: calc.profitColor
        lines: calc.sheet.lines
        trailing: DeskChangePill {
            visible: calc.sheet.pill !== null && calc.sheet.pill !== undefined
            value: calc.sheet.pill ?? null
            compact: true
        }
    }
}
