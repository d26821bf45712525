import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow
import Tessaron.BulkDeals

// One stock's bulk deals: its money and share of the day, deals, shares and
// average rate, the range of rates, and chips for the price and top brokers.
BulkCardFrame {
    id: card
    objectName: "bulkStockCard"

    // A BulkStockRow.
    property var stock: ({})
    property int rank: 1
    property double dayTotal: 0
    property double price: 0 // 0: no price today

    readonly property double averageRate: (stock.totalQuantity || 0) > 0 ? stock.totalAmount / stock.totalQuantity : 0
    readonly property var gap: BulkDealsKit.averageGap(averageRate, price)

    function toneColor(tone) {
        return tone === "good" ? AppColors.success : tone === "bad" ? "#EF4444" : AppColors.textSecondary
    }

    Item {
        width: parent.width
        height: Math.max(dot.height, names.implicitHeight, money.implicitHeight)
        BrokerRankDot { id: dot; rank: card.rank; anchors.verticalCenter: parent.verticalCenter }
        Column {
            id: names
            x: dot.width + DesignMetrics.w(10)
            width: parent.width - x - money.width - DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: card.stock.symbol || ""
                style: AppTextStyle.base.size(15).weight(700).textPrimary
            }
            AppText {
                visible: (card.stock.companyName || "") !== ""
                width: parent.width
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: card.stock.companyName || ""
                style: AppTextStyle.base.size(12).textSecondary
            }
        }
        Column {
            id: money
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                anchors.right: parent.right
                text: BrokerFlowKit.rupees(card.stock.totalAmount || 0)
                style: AppTextStyle.base.size(15).weight(700).color(AppColors.brandGreen)
            }
            AppText {
                objectName: "stockShare"
                anchors.right: parent.right
                text: BulkDealsKit.pctOf(card.stock.totalAmount || 0, card.dayTotal) + " of the day"
                style: AppTextStyle.base.size(11).textSecondary
            }
        }
    }
    Row {
        width: parent.width
        spacing: DesignMetrics.w(8)
        readonly property real cell: (width - 2 * spacing) / 3
        BulkKeyValue { width: parent.cell; label: "Deals"; value: String(card.stock.dealCount || 0) }
        BulkKeyValue { width: parent.cell; label: "Shares"; value: BrokerFlowKit.shares(card.stock.totalQuantity || 0) }
        BulkKeyValue { width: parent.cell; label: "Avg rate"; value: BulkDealsKit.rate(card.averageRate) }
    }
    AppText {
        objectName: "stockRange"
        visible: card.stock.dealCount > 1 && card.stock.highRate > card.stock.lowRate
        width: parent.width
        wrapMode: Text.Wrap
        text: visible ? "Deals ranged from " + BulkDealsKit.rate(card.stock.lowRate) + " to " + BulkDealsKit.rate(card.stock.highRate) : ""
        style: AppTextStyle.base.size(12).textSecondary
    }
    Flow {
        objectName: "stockChips"
        width: parent.width
        spacing: DesignMetrics.w(6)
        BrokerChip {
            objectName: "stockGap"
            visible: card.gap.text !== undefined
            maxWidth: parent.width
            text: card.gap.text || ""
            tint: card.toneColor(card.gap.tone)
        }
        BrokerChip {
            objectName: "stockTopBuyer"
            visible: (card.stock.topBuyerId || "") !== ""
            maxWidth: parent.width
            text: "Top buyer #" + (card.stock.topBuyerId || "")
            tint: AppColors.success
        }
        BrokerChip {
            objectName: "stockTopSeller"
            visible: (card.stock.topSellerId || "") !== ""
            maxWidth: parent.width
            text: "Top seller #" + (card.stock.topSellerId || "")
            tint: "#EF4444"
        }
    }
}
