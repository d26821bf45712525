import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.PaperTrading

// "PORTFOLIO SUMMARY" of the home page: holdings, investment, value, the
// estimated gain or loss, the return and today's gain of the priced
// holdings (the wallet summary's sums of them).
Rectangle {
    id: card
    objectName: "paperPortfolioSummary"

    property var summary: null // a PaperSummaryRow
    function figure(name) { return summary ? summary[name] : 0 }
    readonly property double gain: figure("totalPnL")
    readonly property bool profit: PaperFormat.sign(gain, 12) >= 0
    readonly property color gainColor: profit ? AppColors.gain : AppColors.loss
    readonly property double today: figure("todaysGain")

    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    component Item3: Column {
        property string label
        property string value
        property color textColor: AppColors.textPrimary
        spacing: 2
        AppText { style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: parent.label }
        AppText { width: parent.width; elide: Text.ElideRight; style: AppTextStyle.text13Bold; color: parent.textColor; text: parent.value }
    }

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 12
        AppText { style: AppTextStyle.text12Bold; color: AppColors.textSecondary; text: "PORTFOLIO SUMMARY" }
        Row {
            width: parent.width
            Item3 { width: parent.width / 3; label: "Holdings"; value: String(card.figure("holdingsCount")) }
            Item3 { objectName: "summaryInvestment"; width: parent.width / 3; label: "Investment"; value: PaperFormat.amount(card.figure("totalInvested")) }
            Item3 { width: parent.width / 3; label: "Current Value"; value: PaperFormat.amount(card.figure("currentWorth")) }
        }
        Row {
            width: parent.width
            Item3 {
                objectName: "estimatedGain"
                width: parent.width / 3
                label: "Est. " + (card.profit ? "Gain" : "Loss")
                textColor: card.gainColor
                value: PaperFormat.amount(card.gain)
            }
            Item3 {
                objectName: "returnPercent"
                width: parent.width / 3
                label: "Return"
                textColor: card.gainColor
                // Signed by the gain, "+" for an even one too.
                value: (card.profit ? "+" : "-") + DeskFormat.percent(Math.abs(card.figure("pnLPercentage")), 2, false)
            }
            Item3 {
                objectName: "todaysGain"
                width: parent.width / 3
                label: "Today's Gain"
                textColor: PaperFormat.sign(card.today, 12) >= 0 ? AppColors.gain : AppColors.loss
                value: PaperFormat.amount(card.today)
            }
        }
    }
}
