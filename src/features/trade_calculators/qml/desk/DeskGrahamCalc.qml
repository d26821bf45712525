import QtQuick
import Tessaron.Desk
import Tessaron.TradeCalculators

// The Graham number: the square root of 22.5 x EPS x book value per share.
DeskFormLayout {
    id: calc
    objectName: "deskGrahamCalc"
    property var eps: null
    property var bookValue: null
    readonly property var sheet: DeskCalc.graham(eps, bookValue)

    form: [
        DeskFormSection {
            title: "Company"
            DeskCalcNumRow { label: "EPS"; suffix: "Rs"; changeAction: v => calc.eps = v }
            DeskCalcNumRow { label: "Book value per share"; suffix: "Rs"; changeAction: v => calc.bookValue = v }
        }
    ]
    results: DeskSummary {
        objectName: "deskGrahamSummary"
        title: "Graham number"
        ready: calc.sheet.ready
        hero: calc.sheet.hero
        lines: calc.sheet.lines
    }
}
