import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.PremiumContent

// One weekly summary in brief; the whole card opens it in full.
Rectangle {
    id: card
    objectName: "weeklySummaryCard"

    property var summary
    signal opened()

    readonly property bool up: summary && summary.nepseIndexChangePercent >= 0
    readonly property color tone: up ? AppColors.gain : AppColors.loss

    implicitHeight: column.implicitHeight + DesignMetrics.w(28)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: AppColors.border

    TapHandler { onTapped: card.opened() }

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: card.width - 2 * x
        spacing: DesignMetrics.w(12)

        Item {
            width: parent.width
            height: range.height
            Row {
                spacing: DesignMetrics.w(6)
                anchors.verticalCenter: parent.verticalCenter
                AppIcon { name: "bar-chart-2"; size: 16; color: AppColors.brandGreen }
                AppText { text: "Weekly NEPSE Summary"; style: AppTextStyle.text14SemiBold.textPrimary }
            }
            ResearchTag { id: range; anchors.right: parent.right; objectName: "weekRange"; text: card.summary ? card.summary.weekRangeDisplay : "" }
        }
        Rectangle {
            width: parent.width
            height: DesignMetrics.w(60)
            radius: DesignMetrics.w(8)
            color: Qt.alpha(card.tone, 0.08)
            Column {
                x: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                AppText { text: "NEPSE Index"; style: AppTextStyle.text12Regular.textSecondary }
                AppText { objectName: "closingIndex"; text: card.summary ? DeskFormat.price(card.summary.closingIndex) : ""; style: AppTextStyle.text16Bold.textPrimary }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                Row {
                    anchors.right: parent.right
                    spacing: DesignMetrics.w(4)
                    AppIcon { name: card.up ? "trending-up" : "trending-down"; size: 14; color: card.tone }
                    AppText { objectName: "indexPercent"; text: card.summary ? (card.up ? "+" : "") + ResearchFormat.fixed(card.summary.nepseIndexChangePercent, 2) + "%" : ""; style: AppTextStyle.text14SemiBold.color(card.tone) }
                }
                AppText { objectName: "indexPoints"; anchors.right: parent.right; text: card.summary ? (card.up ? "+" : "") + ResearchFormat.fixed(card.summary.nepseIndexChange, 2) + " pts" : ""; style: AppTextStyle.text12Regular.color(card.tone) }
            }
        }
        Item {
            width: parent.width
            height: turnover.height
            AppText { text: "Weekly Turnover"; style: AppTextStyle.text12Regular.textSecondary }
            AppText { id: turnover; objectName: "turnover"; anchors.right: parent.right; text: card.summary ? ResearchFormat.turnover(card.summary.weeklyTurnover) : ""; style: AppTextStyle.text12SemiBold.textPrimary }
        }
        Row {
            objectName: "miniLists"
            width: parent.width
            visible: card.summary && (card.summary.gainers.length > 0 || card.summary.losers.length > 0)
            Repeater {
                model: [
                    { title: "Top Gainers", rows: card.summary ? card.summary.gainers.slice(0, 2) : [], tone: AppColors.gain, plus: "+" },
                    { title: "Top Losers", rows: card.summary ? card.summary.losers.slice(0, 2) : [], tone: AppColors.loss, plus: "" }
                ]
                delegate: Column {
                    required property var modelData
                    width: parent.width / 2
                    spacing: DesignMetrics.w(4)
                    AppText { text: modelData.title; style: AppTextStyle.text12SemiBold.textPrimary }
                    Repeater {
                        model: modelData.rows
                        delegate: Row {
                            required property var modelData
                            property var column: parent
                            spacing: DesignMetrics.w(6)
                            AppText { width: DesignMetrics.w(64); elide: Text.ElideRight; text: modelData.symbol; style: AppTextStyle.text12Regular.color(column.modelData.tone) }
                            AppText { text: column.modelData.plus + ResearchFormat.fixed(modelData.changePercent, 1) + "%"; style: AppTextStyle.text12Regular.color(column.modelData.tone) }
                        }
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: DesignMetrics.w(4)
            AppText { text: "Tap to view full analysis"; style: AppTextStyle.text12Regular.textTertiary }
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: 12; color: AppColors.textTertiary }
        }
    }
}
