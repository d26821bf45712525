import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The classic page's card of the selected portfolio's totals. `figures` is
// the summary's ClassicSummaryFigures.
Rectangle {
    id: card
    objectName: "portfolioSummaryCard"

    property var figures

    function signColor(sign) { return sign >= 0 ? AppColors.gain : AppColors.loss }
    function money(text) { return "Rs " + text }

    readonly property bool gain: figures ? figures.gain : true
    readonly property color gainColor: gain ? AppColors.gain : AppColors.loss

    implicitHeight: body.implicitHeight
    radius: 12
    color: AppColors.card
    border.color: AppColors.border
    clip: true

    Column {
        id: body
        width: parent.width

        Rectangle {
            width: parent.width
            height: 36
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.1)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                x: 14
                style: AppTextStyle.text12Bold
                color: AppColors.brandGreen
                text: "PORTFOLIO SUMMARY"
            }
        }

        Grid {
            id: grid
            x: 14
            width: parent.width - 28
            topPadding: 12
            bottomPadding: 8
            columns: 3
            rowSpacing: 12
            columnSpacing: 8
            readonly property real cell: (width - 2 * columnSpacing) / 3

            ClassicFigure { width: grid.cell; label: "Current Units"; value: card.figures ? card.figures.currentUnitsText : ""; valueColor: AppColors.textTertiary }
            ClassicFigure { width: grid.cell; label: "Sold Units"; value: card.figures ? card.figures.soldUnitsText : ""; valueColor: AppColors.textTertiary }
            ClassicFigure { width: grid.cell; label: "Investment"; value: card.money(card.figures ? card.figures.investmentText : ""); valueColor: AppColors.textTertiary }
            ClassicFigure { width: grid.cell; label: "Current Value"; value: card.money(card.figures ? card.figures.currentValueText : ""); valueColor: AppColors.textTertiary }
            ClassicFigure { width: grid.cell; label: "Sold Value"; value: card.money(card.figures ? card.figures.soldValueText : ""); valueColor: AppColors.textTertiary }
            ClassicFigure { width: grid.cell; label: "Dividend"; value: card.money(card.figures ? card.figures.dividendText : ""); valueColor: AppColors.textTertiary }
            ClassicFigure {
                objectName: "estimated"
                width: grid.cell
                label: "Estimated " + (card.gain ? "Gain" : "Loss")
                value: card.figures ? card.figures.estimatedText : ""
                note: card.figures ? card.figures.estimatedBasisText : ""
                valueColor: card.gainColor
            }
            ClassicFigure {
                objectName: "percent"
                width: grid.cell
                label: "Gain/Loss Per."
                value: card.figures ? card.figures.percentText : ""
                valueColor: card.gainColor
            }
            ClassicFigure {
                objectName: "today"
                width: grid.cell
                label: "Today's Gain"
                value: card.figures ? card.figures.todaysGainText : ""
                valueColor: card.signColor(card.figures ? card.figures.todaySign : 0)
            }
        }

        Rectangle { x: 14; width: parent.width - 28; height: 1; color: AppColors.divider }

        Column {
            x: 14
            width: parent.width - 28
            topPadding: 8
            bottomPadding: 12
            spacing: 6
            Repeater {
                model: card.figures ? [
                    { label: "Current Investment:", value: card.money(card.figures.investmentText), color: AppColors.textTertiary },
                    { label: "Real Gain:", value: card.figures.realGainText, color: card.signColor(card.figures.realSign) },
                    { label: "Gain/Loss:", value: card.figures.percentText, color: card.gainColor },
                    { label: "Unrealized " + (card.figures.unrealSign >= 0 ? "Gain" : "Loss") + ":",
                      value: card.figures.unrealGainText, color: card.signColor(card.figures.unrealSign) },
                    { label: "Total P&L:", value: card.figures.totalPnLText, color: card.signColor(card.figures.pnlSign) },
                    { label: "Receivable Amount:", value: card.money(card.figures.receivableText), color: AppColors.textTertiary },
                ] : []
                Item {
                    required property var modelData
                    width: parent.width
                    height: 18
                    AppText {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        style: AppTextStyle.text12Regular
                        color: AppColors.textSecondary
                        text: parent.modelData.label
                    }
                    AppText {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        style: AppTextStyle.text12SemiBold
                        color: parent.modelData.color
                        text: parent.modelData.value
                    }
                }
            }
        }
    }
}
