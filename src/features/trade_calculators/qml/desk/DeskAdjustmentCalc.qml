import QtQuick
import Tessaron.Desk
import Tessaron.TradeCalculators

// The price after a book closure for a bonus or a right issue (right
// shares subscribed at their Rs 100 issue price).
DeskFormLayout {
    id: calc
    objectName: "deskAdjustmentCalc"
    property string type: "Bonus Share"
    property var price: null
    property var percent: null
    readonly property var sheet: DeskCalc.adjustment(type, price, percent)

    form: [
        DeskFormSection {
            title: "Book closure"
            DeskCalcChoiceRow {
                label: "Type"; values: ["Bonus Share", "Right Share"]; selected: calc.type
                labelOf: v => v === "Bonus Share" ? "Bonus" : "Right"; changeAction: v => calc.type = v
            }
            DeskCalcNumRow { label: "Market price"; suffix: "Rs"; changeAction: v => calc.price = v }
            DeskCalcNumRow {
                label: calc.type === "Bonus Share" ? "Bonus" : "Right share"; suffix: "%"
                changeAction: v => calc.percent = v
            }
        }
    ]
    results: DeskSummary {
        objectName: "deskAdjustmentSummary"
        title: "Adjusted price"
        ready: calc.sheet.ready
        hero: calc.sheet.hero
        lines: calc.sheet.lines
    }
}
