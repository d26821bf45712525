import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow
import Tessaron.BulkDeals

// One bulk deal: the stock and its money, rate, shares and Nepal time, the
// buyer and the seller, and the deal's hints.
BulkCardFrame {
    id: card
    objectName: "bulkDealCard"

    // A BulkDealRow.
    property var deal: ({})
    property var hints: []

    Item {
        width: parent.width
        height: Math.max(names.implicitHeight, amount.implicitHeight)
        Column {
            id: names
            width: parent.width - amount.width - DesignMetrics.w(8)
            AppText {
                objectName: "dealSymbol"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: card.deal.symbol || ""
                style: AppTextStyle.base.size(15).weight(700).textPrimary
            }
            AppText {
                visible: (card.deal.companyName || "") !== ""
                width: parent.width
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: card.deal.companyName || ""
                style: AppTextStyle.base.size(12).textSecondary
            }
        }
        AppText {
            id: amount
            objectName: "dealAmount"
            anchors.right: parent.right
            text: BrokerFlowKit.rupees(card.deal.amount || 0)
            style: AppTextStyle.base.size(15).weight(700).color(AppColors.brandGreen)
        }
    }
    Row {
        width: parent.width
        spacing: DesignMetrics.w(8)
        readonly property real cell: (width - 2 * spacing) / 3
        BulkKeyValue { width: parent.cell; label: "Rate"; value: BulkDealsKit.rate(card.deal.rate || 0) }
        BulkKeyValue { width: parent.cell; label: "Shares"; value: BulkDealsKit.grouped(card.deal.quantity || 0) }
        BulkKeyValue { width: parent.cell; label: "Time"; value: card.deal.time || "-" }
    }
    Rectangle {
        width: parent.width
        height: strip.implicitHeight + 2 * DesignMetrics.w(8)
        radius: DesignMetrics.w(10)
        color: AppColors.background
        Row {
            id: strip
            x: DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(6)
            readonly property real side: (width - arrow.width - 2 * spacing) / 2
            BulkSide {
                width: strip.side
                label: "Buyer"
                brokerId: card.deal.buyerId || ""
                brokerName: card.deal.buyerName || ""
                tint: AppColors.success
            }
            AppIcon {
                id: arrow
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow-left-right"
                size: DesignMetrics.sp(14)
                color: AppColors.textTertiary
            }
            BulkSide {
                width: strip.side
                label: "Seller"
                brokerId: card.deal.sellerId || ""
                brokerName: card.deal.sellerName || ""
                tint: "#EF4444"
                endAligned: true
            }
        }
    }
    BulkHintChips {
        visible: card.hints.length > 0
        width: parent.width
        hints: card.hints
    }
}
