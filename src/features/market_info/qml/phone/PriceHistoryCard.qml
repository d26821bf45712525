import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.Kit

// One security's trading day: symbol and day, close and change, then the
// day's prices and its volume, turnover and trades.
CustomContainer {
    id: card

    required property string symbol
    required property string date
    required property double open
    required property double high
    required property double low
    required property double close
    required property double changePercent
    required property var transactions
    required property string formattedVolume
    required property string formattedTurnover
    required property string formattedChangePercent

    padding: DesignMetrics.w(12)

    Column {
        width: parent.width
        spacing: DesignMetrics.w(8)

        Item {
            width: parent.width
            height: Math.max(left.implicitHeight, right.implicitHeight)
            Column {
                id: left
                AppText { text: card.symbol; style: AppTextStyle.text14Bold.textPrimary }
                AppText { text: card.date; style: AppTextStyle.text11Regular.textSecondary }
            }
            Column {
                id: right
                anchors.right: parent.right
                AppText {
                    objectName: "priceHistoryClose"
                    anchors.right: parent.right
                    text: DeskFormat.amount(card.close)
                    style: AppTextStyle.text14SemiBold.textPrimary
                }
                AppText {
                    objectName: "priceHistoryChange"
                    anchors.right: parent.right
                    text: card.formattedChangePercent
                    style: AppTextStyle.text12Medium
                    color: card.changePercent >= 0 ? AppColors.success : AppColors.loss
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.divider }
        Row {
            width: parent.width
            PriceHistoryInfo { width: parent.width / 3; label: "Open"; value: DeskFormat.amount(card.open) }
            PriceHistoryInfo { objectName: "priceHistoryHigh"; width: parent.width / 3; label: "High"; value: DeskFormat.amount(card.high) }
            PriceHistoryInfo { width: parent.width / 3; label: "Low"; value: DeskFormat.amount(card.low) }
        }
        Row {
            width: parent.width
            PriceHistoryInfo { width: parent.width / 3; label: "Volume"; value: card.formattedVolume }
            PriceHistoryInfo { width: parent.width / 3; label: "Turnover"; value: card.formattedTurnover }
            PriceHistoryInfo { width: parent.width / 3; label: "Txns"; value: String(card.transactions) }
        }
    }
}
