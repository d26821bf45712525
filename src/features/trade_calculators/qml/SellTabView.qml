import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.TradeCalculators

CalcTab {
    id: tab
    objectName: "sellTab"

    readonly property alias form: sellForm
    SellCalculatorForm { id: sellForm }

    CustomFormDropdown {
        objectName: "buyTypeDropdown"
        width: tab.bodyWidth
        label: "Buy Type"
        value: sellForm.buyType
        options: ["IPO", "Secondary Market"]
        onPicked: (option) => { tab.page.selectionClick(); sellForm.buyType = option }
    }
    CalcNumberField {
        objectName: "sellUnitsField"
        width: tab.bodyWidth
        label: "Units"; hintText: "Enter units"; controller: sellForm.units
    }
    Item {
        width: tab.bodyWidth
        height: purchased.height
        CalcNumberField {
            id: purchased
            objectName: "purchasedPriceField"
            width: parent.width
            label: "Purchased Price (Per Unit)"; hintText: "Enter purchased price per unit"
            controller: sellForm.purchasedPrice
        }
        Rectangle {
            anchors.right: parent.right
            y: 0
            width: toggleText.implicitWidth + DesignMetrics.w(14)
            height: toggleText.implicitHeight + DesignMetrics.w(4)
            radius: height / 2
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
            AppText {
                id: toggleText
                anchors.centerIn: parent
                text: "Toggle"
                style: AppTextStyle.text11Medium.poppins.color(AppColors.brandGreen)
            }
        }
    }
    CalcNumberField {
        objectName: "sellingPriceField"
        width: tab.bodyWidth
        label: "Selling Price (Per Unit)"; hintText: "Enter selling price per unit"; controller: sellForm.sellingPrice
    }
    AppText { text: "Seller Type:"; style: AppTextStyle.text14Medium.poppins.textSecondary }
    CustomCheckboxGroup {
        objectName: "sellerTypeGroup"
        options: ["Individual", "Institutional"]
        selected: sellForm.sellerType
        spacing: DesignMetrics.w(16)
        onChanged: (option) => { tab.page.selectionClick(); sellForm.sellerType = option }
    }
    AppText { text: "Hold Time:"; style: AppTextStyle.text14Medium.poppins.textSecondary }
    CustomCheckboxGroup {
        objectName: "holdTimeGroup"
        width: tab.bodyWidth
        wrap: true
        options: ["Less than 1 year", "More than 1 year"]
        selected: sellForm.holdTime
        spacing: DesignMetrics.w(16)
        onChanged: (option) => { tab.page.selectionClick(); sellForm.holdTime = option }
    }
    CalcRates { width: tab.bodyWidth; form: sellForm }
    CalcButton {
        objectName: "sellCalculate"
        width: tab.bodyWidth
        onPressed: tab.page.report(sellForm.calculate())
    }
    CalcResultCard {
        objectName: "sellResult"
        width: tab.bodyWidth
        visible: sellForm.showResult
        rows: sellForm.rows
    }
}
