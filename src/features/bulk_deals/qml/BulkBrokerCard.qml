import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow
import Tessaron.BulkDeals

// One broker's bulk deals: bought, sold and net, its verdict and how many
// deals in how many stocks.
BulkCardFrame {
    id: card
    objectName: "bulkBrokerCard"

    // A BulkBrokerRow.
    property var broker: ({})
    property int rank: 1

    readonly property double net: (broker.boughtAmount || 0) - (broker.soldAmount || 0)

    function toneColor(tone) {
        return tone === "good" ? AppColors.success : tone === "bad" ? "#EF4444" : AppColors.textSecondary
    }

    Item {
        width: parent.width
        height: Math.max(dot.height, title.implicitHeight)
        BrokerRankDot { id: dot; rank: card.rank; anchors.verticalCenter: parent.verticalCenter }
        AppText {
            id: title
            objectName: "brokerTitle"
            x: dot.width + DesignMetrics.w(10)
            width: parent.width - x - idChip.width - chevron.width - 2 * DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: (card.broker.brokerName || "") !== "" ? BrokerFlowKit.shortName(card.broker.brokerName)
                                                          : "Broker " + (card.broker.brokerId || "")
            style: AppTextStyle.base.size(15).weight(700).textPrimary
        }
        BrokerChip {
            id: idChip
            anchors.right: chevron.left
            anchors.rightMargin: DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            text: "#" + (card.broker.brokerId || "")
        }
        AppIcon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: DesignMetrics.sp(16)
            color: AppColors.textTertiary
        }
    }
    Row {
        width: parent.width
        spacing: DesignMetrics.w(8)
        readonly property real cell: (width - 2 * spacing) / 3
        BulkKeyValue {
            width: parent.cell
            label: "Bought"
            value: BrokerFlowKit.rupees(card.broker.boughtAmount || 0)
            valueColor: AppColors.success
        }
        BulkKeyValue {
            width: parent.cell
            label: "Sold"
            value: BrokerFlowKit.rupees(card.broker.soldAmount || 0)
            valueColor: "#EF4444"
        }
        BulkKeyValue {
            objectName: "brokerNet"
            width: parent.cell
            label: card.net >= 0 ? "Net bought" : "Net sold"
            value: BrokerFlowKit.rupees(Math.abs(card.net))
            valueColor: card.net > 0 ? AppColors.success : card.net < 0 ? "#EF4444" : AppColors.textSecondary
        }
    }
    Flow {
        width: parent.width
        spacing: DesignMetrics.w(6)
        BrokerChip {
            objectName: "brokerVerdict"
            maxWidth: parent.width
            text: card.broker.verdict || ""
            tint: card.toneColor(card.broker.verdictTone)
        }
        BrokerChip {
            objectName: "brokerDeals"
            maxWidth: parent.width
            tint: AppColors.info
            text: (card.broker.dealCount || 0) + (card.broker.dealCount === 1 ? " deal" : " deals") + " in "
                  + (card.broker.stocks || 0) + (card.broker.stocks === 1 ? " stock" : " stocks")
        }
    }
}
