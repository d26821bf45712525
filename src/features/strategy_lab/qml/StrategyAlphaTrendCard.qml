import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The market's trend over the breadth series; nothing at all under two days.
StrategyAlphaCard {
    id: card
    objectName: "marketTrendCard"

    property var breadth: ({})

    readonly property var series: breadth.series || []
    readonly property var trend: AlphaWords.trend(series)
    readonly property color accent: trend.rising ? AppColors.gain : AppColors.loss

    visible: trend.shown
    height: visible ? implicitHeight : 0

    Item {
        width: parent.width
        implicitHeight: Math.max(titles.implicitHeight, chip.height)
        Column {
            id: titles
            width: parent.width - chip.width - DesignMetrics.w(8)
            spacing: DesignMetrics.w(2)
            AppText { text: "Market trend"; style: AppTextStyle.text15SemiBold.textPrimary }
            AppText {
                objectName: "trendSentence"
                width: parent.width
                text: card.trend.rising ? "The market has been getting stronger." : "The market has been getting weaker."
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.textTertiary
            }
        }
        Rectangle {
            id: chip
            objectName: "trendChip"
            anchors.right: parent.right
            width: chipRow.implicitWidth + 2 * DesignMetrics.w(10)
            height: chipRow.implicitHeight + 2 * DesignMetrics.w(5)
            radius: height / 2
            color: AppColors.withOpacityFactor(card.accent, 0.12)
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: DesignMetrics.w(4)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.trend.rising ? "trending-up" : "trending-down"
                    size: DesignMetrics.sp(13)
                    color: card.accent
                }
                AppText {
                    objectName: "trendChipText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.trend.rising ? "Rising" : "Falling"
                    style: AppTextStyle.text11SemiBold.color(card.accent)
                }
            }
        }
    }
    MarketTrendLine {
        objectName: "trendLine"
        width: parent.width
        values: card.series
        healthy: card.breadth.isRiskOn === true
    }
    Item {
        width: parent.width
        implicitHeight: since.implicitHeight
        AppText {
            id: since
            objectName: "trendSince"
            text: card.trend.since
            style: AppTextStyle.text11Regular.textTertiary
        }
        AppText {
            anchors.right: parent.right
            text: "Today"
            style: AppTextStyle.text11Regular.textTertiary
        }
    }
}
