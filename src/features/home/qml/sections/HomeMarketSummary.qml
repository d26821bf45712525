import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.Home

// The "Market Summary" block: the day's turnover, traded shares,
// transactions and scripts traded, from the market summary stream.
Rectangle {
    id: block
    objectName: "homeMarketSummary"

    readonly property var stream: summaryWatch.value
    readonly property bool hasSummary: summary !== null
    // Spinner until the first summary; the failure text only when none came.
    property bool failed: stream !== null && !stream.hasSummary && stream.error !== ""
    // The summary shown: anything with the four totals.
    property var summary: stream !== null && stream.hasSummary ? stream.summary : null

    readonly property var rows: summary ? [
        ["Total Turnover", HomeSummaryFormat.turnover(summary.totalTurnover)],
        ["Total Traded Shares", HomeSummaryFormat.number(summary.totalTradedShares)],
        ["Total Transactions", HomeSummaryFormat.number(summary.totalTransactions)],
        ["Total Scripts Traded", String(summary.totalScriptsTraded)]
    ] : []

    implicitWidth: 360
    implicitHeight: hasSummary ? content.implicitHeight + 2 * DesignMetrics.w(16) : DesignMetrics.w(150)
    radius: DesignMetrics.w(12)
    color: AppColors.card

    MarketSummaryStreamWatch { id: summaryWatch }

    ProgressRing {
        objectName: "summaryLoading"
        anchors.centerIn: parent
        visible: !block.hasSummary && !block.failed
        width: DesignMetrics.w(24)
        height: width
        strokeWidth: 2
        color: AppColors.brandGreen
    }
    AppText {
        objectName: "summaryError"
        anchors.centerIn: parent
        visible: block.failed
        text: "Failed to load market summary"
        style: AppTextStyle.text13Regular.textSecondary
    }

    Column {
        id: content
        visible: block.hasSummary
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(16)
        width: block.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(12)

        AppText {
            text: "Market Summary"
            style: AppTextStyle.text16SemiBold.textPrimary
        }
        // By count: a live summary updates the rows' texts instead of making
        // the rows anew (and having the column place them again).
        Repeater {
            model: block.rows.length
            Item {
                required property int index
                readonly property var modelData: block.rows[index] ?? ["", ""]
                objectName: "summaryRow_" + index
                width: content.width
                height: Math.max(label.implicitHeight, value.implicitHeight)
                AppText {
                    id: label
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData[0]
                    style: AppTextStyle.text13Regular.textSecondary
                }
                AppText {
                    id: value
                    objectName: "summaryValue"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData[1]
                    style: AppTextStyle.text14SemiBold.textPrimary
                }
            }
        }
    }
}
