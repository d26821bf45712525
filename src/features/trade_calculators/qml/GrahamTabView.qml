import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TradeCalculators

CalcTab {
    id: tab
    objectName: "grahamTab"

    readonly property alias form: grahamForm
    GrahamCalculatorForm { id: grahamForm }

    CalcNumberField {
        objectName: "epsField"
        width: tab.bodyWidth
        label: "Earning Per Share (EPS)"; hintText: "Enter EPS"; controller: grahamForm.eps
    }
    CalcNumberField {
        objectName: "bookValueField"
        width: tab.bodyWidth
        label: "Book Value Per Share"; hintText: "Enter book value per share"; controller: grahamForm.bookValue
    }
    CalcButton {
        objectName: "grahamCalculate"
        width: tab.bodyWidth
        onPressed: tab.page.report(grahamForm.calculate())
    }
    CalcResultBox {
        objectName: "grahamResult"
        width: tab.bodyWidth
        visible: grahamForm.showResult
        text: "Graham Number: " + grahamForm.grahamNumber
    }
}
