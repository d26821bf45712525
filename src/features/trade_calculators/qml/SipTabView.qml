import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.TradeCalculators

CalcTab {
    id: tab
    objectName: "sipTab"

    readonly property alias form: sipForm
    readonly property string every: sipForm.frequency.toLowerCase()
    SipCalculatorForm { id: sipForm }

    component ScheduleLine: Row {
        id: line
        property var cells: ({})
        property var style: AppTextStyle.text12Regular.poppins.textPrimary
        property real unit: width / 7
        Repeater {
            model: [["period", 1], ["sipAmount", 2], ["returnOnInvestment", 2], ["balanceAmount", 2]]
            delegate: AppText {
                required property var modelData
                width: line.unit * modelData[1]
                horizontalAlignment: Text.AlignHCenter
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                wrapMode: Text.Wrap
                text: line.cells[modelData[0]] ?? ""
                style: line.style
            }
        }
    }

    CustomFormDropdown {
        objectName: "frequencyDropdown"
        width: tab.bodyWidth
        label: "Investment Period"
        value: sipForm.frequency
        options: ["Monthly", "Yearly"]
        onPicked: (option) => { tab.page.selectionClick(); sipForm.frequency = option }
    }
    CalcNumberField {
        objectName: "sipAmountField"
        width: tab.bodyWidth
        label: "Investment Amount (" + tab.every + ")"; hintText: "Enter " + tab.every + " investment amount"
        controller: sipForm.amount
    }
    CalcNumberField {
        objectName: "sipReturnField"
        width: tab.bodyWidth
        label: "Expected Annual Return (%)"; hintText: "Enter expected annual return percentage"
        controller: sipForm.annualReturn
    }
    CalcNumberField {
        objectName: "sipYearsField"
        width: tab.bodyWidth
        label: "Investment Period (Years)"; hintText: "Enter investment period in years"; controller: sipForm.years
    }
    CalcButton {
        objectName: "sipCalculate"
        width: tab.bodyWidth
        onPressed: tab.page.report(sipForm.calculate())
    }
    CalcResultCard {
        objectName: "sipSummary"
        width: tab.bodyWidth
        visible: sipForm.showResult
        rows: sipForm.summary
    }
    Rectangle {
        objectName: "sipSchedule"
        width: tab.bodyWidth
        height: DesignMetrics.w(300)
        visible: sipForm.showResult
        radius: DesignMetrics.w(10)
        color: AppColors.container
        border.color: AppColors.border
        clip: true
        Rectangle {
            id: header
            width: parent.width
            height: DesignMetrics.w(40)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.15)
            ScheduleLine {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text11SemiBold.poppins.textPrimary
                cells: ({ period: "Period", sipAmount: "SIP Amount", returnOnInvestment: "Return on Investment",
                          balanceAmount: "Balance Amount" })
            }
        }
        ListView {
            objectName: "sipRows"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.top: header.bottom
            anchors.bottom: footer.visible ? footer.top : parent.bottom
            width: parent.width
            clip: true
            model: sipForm.rows
            delegate: Item {
                required property var modelData
                width: ListView.view.width
                height: DesignMetrics.w(34)
                ScheduleLine { width: parent.width; anchors.verticalCenter: parent.verticalCenter; cells: modelData }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.border }
            }
        }
        Rectangle {
            id: footer
            objectName: "sipFooter"
            anchors.bottom: parent.bottom
            width: parent.width
            height: DesignMetrics.w(38)
            visible: sipForm.footer.period !== undefined
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
            ScheduleLine {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text12SemiBold.poppins.textPrimary
                cells: sipForm.footer
            }
        }
    }
}
