import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.TradeCalculators

CalcTab {
    id: tab
    objectName: "averagingTab"

    readonly property alias form: averageForm
    AveragingCalculatorForm { id: averageForm }

    Repeater {
        model: averageForm.entries
        delegate: Row {
            id: entryRow
            required property var modelData
            required property int index
            objectName: "averagingEntry" + index
            width: tab.bodyWidth
            spacing: DesignMetrics.w(10)
            readonly property real fieldWidth: (width - spacing * (remove.visible ? 2 : 1) - (remove.visible ? remove.width : 0)) / 2
            CalcNumberField {
                width: entryRow.fieldWidth
                label: "Units"; hintText: "Enter units"; controller: entryRow.modelData.units
            }
            CalcNumberField {
                width: entryRow.fieldWidth
                label: "Price (Per Unit)"; hintText: "Enter price per unit"; controller: entryRow.modelData.price
            }
            Rectangle {
                id: remove
                objectName: "removeEntry"
                visible: averageForm.canDelete
                anchors.bottom: parent.bottom
                anchors.bottomMargin: DesignMetrics.w(6)
                width: DesignMetrics.w(36); height: width
                radius: DesignMetrics.w(8)
                color: AppColors.withOpacityFactor(AppColors.loss, 0.12)
                AppIcon { anchors.centerIn: parent; name: "trash-2"; size: DesignMetrics.sp(16); color: AppColors.loss }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: { tab.page.selectionClick(); averageForm.removeEntry(entryRow.index) }
                }
            }
        }
    }
    Item {
        width: tab.bodyWidth
        height: addMore.height
        CustomButton {
            id: addMore
            objectName: "addEntry"
            anchors.horizontalCenter: parent.horizontalCenter
            label: "+ Add More"
            height: DesignMetrics.w(36)
            horizontalPadding: DesignMetrics.w(16)
            textStyle: AppTextStyle.text13SemiBold.poppins.color("white")
            onPressed: { tab.page.selectionClick(); averageForm.addEntry() }
        }
    }
    CalcButton {
        objectName: "averagingCalculate"
        width: tab.bodyWidth
        onPressed: tab.page.report(averageForm.calculate())
    }
    CalcResultBox {
        objectName: "averagingResult"
        width: tab.bodyWidth
        visible: averageForm.showResult
        text: "Total Units: " + averageForm.totalUnits
        detail: "Average Price of Stock: Rs " + averageForm.averagePrice
    }
}
