import QtQuick
import Tessaron.Desk
import Tessaron.TradeCalculators

// What a purchase costs with its broker commission, SEBON fee and DP fee.
DeskFormLayout {
    id: calc
    objectName: "deskBuyCalc"
    property var units: null
    property var price: null
    readonly property var sheet: DeskCalc.buy(units, price, fees.broker, fees.sebon, fees.dp)

    form: [
        DeskFormSection {
            title: "Buy"
            DeskCalcNumRow { label: "Units"; decimal: false; changeAction: v => calc.units = v }
            DeskCalcNumRow { label: "Buy price"; suffix: "Rs"; changeAction: v => calc.price = v }
        },
        DeskCalcFees { id: fees }
    ]
    results: DeskSummary {
        objectName: "deskBuySummary"
        title: "You pay"
        ready: calc.sheet.ready
        hero: calc.sheet.hero
        subtitle: calc.sheet.subtitle
        lines: calc.sheet.lines
    }
}
