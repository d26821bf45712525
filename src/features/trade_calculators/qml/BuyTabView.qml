import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TradeCalculators

CalcTab {
    id: tab
    objectName: "buyTab"

    readonly property alias form: buyForm
    BuyCalculatorForm { id: buyForm }

    CalcNumberField {
        objectName: "buyUnitsField"
        width: tab.bodyWidth
        label: "Units"; hintText: "Enter units"; controller: buyForm.units
    }
    CalcNumberField {
        objectName: "buyPriceField"
        width: tab.bodyWidth
        label: "Buying Price (Per Unit)"; hintText: "Enter buying price per unit"; controller: buyForm.price
    }
    CalcRates { width: tab.bodyWidth; form: buyForm }
    CalcButton {
        objectName: "buyCalculate"
        width: tab.bodyWidth
        onPressed: tab.page.report(buyForm.calculate())
    }
    CalcResultCard {
        objectName: "buyResult"
        width: tab.bodyWidth
        visible: buyForm.showResult
        rows: buyForm.rows
    }
}
