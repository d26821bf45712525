import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// Every dividend matched to the holdings, by stock, largest cash first;
// "Add" on a row hands `add` that estimate's index and the sheet stays.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3AllDividendsSheet"
    property var summary: ({})
    property var add: null
    readonly property var groups: summary.groups || []

    title: "All dividends"
    subtitle: summary.subtitle || ""
    body: Column {
        spacing: DesignMetrics.w(10)
        Rectangle {
            width: parent ? parent.width : 0
            height: totals.implicitHeight + DesignMetrics.w(24)
            radius: DesignMetrics.w(14)
            color: AppColors.surface
            border.width: 1
            border.color: AppColors.border
            Row {
                id: totals
                x: DesignMetrics.w(14)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * x
                Pv3Stat {
                    width: parent.width / 2
                    label: "Cash after tax"
                    value: sheet.summary.totalNetCashText || ""
                    color: AppColors.gain
                    hint: sheet.summary.totalTaxText || ""
                }
                Pv3Stat {
                    width: parent.width / 2
                    alignEnd: true
                    label: "Bonus shares"
                    value: String(sheet.summary.bonusUnits || 0)
                    hint: (sheet.summary.bonusUnits || 0) > 0 ? "extra units" : ""
                }
            }
        }
        Repeater {
            model: sheet.groups
            Column {
                id: group
                required property var modelData
                objectName: "dividendGroup_" + modelData.symbol
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(6)
                bottomPadding: DesignMetrics.w(8)
                Item {
                    width: parent ? parent.width : 0
                    height: Math.max(name.implicitHeight, cash.implicitHeight)
                    Row {
                        id: name
                        spacing: DesignMetrics.w(6)
                        AppText { style: AppTextStyle.text14Bold.poppins; color: AppColors.textPrimary; text: group.modelData.symbol }
                        AppText {
                            anchors.baseline: parent.children[0].baseline
                            style: AppTextStyle.text11Regular.poppins
                            color: AppColors.textTertiary
                            text: group.modelData.payoutsText
                        }
                    }
                    Column {
                        id: cash
                        anchors.right: parent.right
                        AppText { anchors.right: parent.right; style: AppTextStyle.text13SemiBold.poppins; color: AppColors.gain; text: group.modelData.cashText }
                        AppText {
                            visible: group.modelData.hasBonus
                            anchors.right: parent.right
                            style: AppTextStyle.text11Medium.poppins
                            color: AppColors.brandGreen
                            text: group.modelData.bonusText
                        }
                    }
                }
                Repeater {
                    model: group.modelData.rows
                    Pv3DividendRow {
                        required property var modelData
                        width: group.width
                        estimate: modelData
                        add: index => { if (typeof sheet.add === "function") sheet.add(index) }
                    }
                }
            }
        }
        AppText {
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            style: AppTextStyle.text10Regular.poppins
            color: AppColors.textTertiary
            text: "Worked out from the declared rate on Rs 100 par value, after 5% tax. Check your bank for the exact amount."
        }
    }
}
