import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.TradeCalculators

CalcTab {
    id: tab
    objectName: "adjustmentTab"

    readonly property alias form: adjustForm
    AdjustmentCalculatorForm { id: adjustForm }

    CustomCheckboxGroup {
        objectName: "adjustmentTypeGroup"
        options: ["Right Share", "Bonus Share"]
        selected: adjustForm.adjustmentType
        spacing: DesignMetrics.w(16)
        onChanged: (option) => { tab.page.selectionClick(); adjustForm.adjustmentType = option }
    }
    CalcNumberField {
        objectName: "marketPriceField"
        width: tab.bodyWidth
        label: "Market Price (Before Book Closure)"; hintText: "Enter market price"; controller: adjustForm.marketPrice
    }
    CalcNumberField {
        objectName: "percentageField"
        width: tab.bodyWidth
        label: adjustForm.adjustmentType + " Percentage"
        hintText: "Enter " + adjustForm.adjustmentType.toLowerCase() + " percentage"
        controller: adjustForm.percentage
    }
    CalcButton {
        objectName: "adjustmentCalculate"
        width: tab.bodyWidth
        onPressed: tab.page.report(adjustForm.calculate())
    }
    CalcResultBox {
        objectName: "adjustmentResult"
        width: tab.bodyWidth
        visible: adjustForm.showResult
        text: "Price After Adjustment: " + adjustForm.adjustedPrice
    }
}
