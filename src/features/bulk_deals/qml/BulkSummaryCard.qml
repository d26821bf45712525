import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow
import Tessaron.BulkDeals

// The day's totals: the money, the deal, share and stock counts, and picks
// that open the biggest deal's stock and the stock with the most money.
BulkCardFrame {
    id: card
    objectName: "bulkSummaryCard"

    // BulkDayNotifier.summary
    property var summary: ({})
    property var openStock: null

    signal selectionClick()

    Item {
        width: parent.width
        height: Math.max(money.implicitHeight, pill.height)
        Column {
            id: money
            width: parent.width - (pill.visible ? pill.width + DesignMetrics.w(8) : 0)
            AppText {
                objectName: "summaryTotal"
                width: parent.width
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                text: BrokerFlowKit.rupees(card.summary.totalAmount || 0)
                style: AppTextStyle.base.size(26).weight(800).color(AppColors.brandGreen)
            }
            AppText {
                text: "Total bulk money"
                style: AppTextStyle.base.size(12).textSecondary
            }
        }
        Rectangle {
            id: pill
            objectName: "summaryDay"
            anchors.right: parent.right
            visible: (card.summary.datePill || "") !== ""
            width: dayText.implicitWidth + 2 * DesignMetrics.w(10)
            height: dayText.implicitHeight + 2 * DesignMetrics.w(4)
            radius: height / 2
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
            AppText {
                id: dayText
                anchors.centerIn: parent
                text: card.summary.datePill || ""
                style: AppTextStyle.base.size(12).weight(600).color(AppColors.brandGreen)
            }
        }
    }
    Row {
        id: minis
        width: parent.width
        readonly property real cell: (width - 2) / 3
        Repeater {
            model: [
                { value: String(card.summary.dealCount || 0), label: "deals" },
                { value: BrokerFlowKit.shares(card.summary.totalQuantity || 0), label: "shares" },
                { value: String(card.summary.stockCount || 0), label: "stocks" }
            ]
            delegate: Row {
                required property var modelData
                required property int index
                Rectangle {
                    visible: index > 0
                    width: 1
                    height: DesignMetrics.w(26)
                    anchors.verticalCenter: parent.verticalCenter
                    color: AppColors.border
                }
                Column {
                    width: minis.cell
                    AppText {
                        objectName: "mini-" + modelData.label
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        text: modelData.value
                        style: AppTextStyle.base.size(15).weight(600).textPrimary
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.label
                        style: AppTextStyle.base.size(11).color(AppColors.textTertiary)
                    }
                }
            }
        }
    }
    Row {
        objectName: "summaryPicks"
        visible: card.summary.hasBiggest === true || card.summary.hasTop === true
        width: parent.width
        spacing: DesignMetrics.w(8)
        readonly property int count: (card.summary.hasBiggest ? 1 : 0) + (card.summary.hasTop ? 1 : 0)
        BulkPick {
            objectName: "pickBiggest"
            visible: card.summary.hasBiggest === true
            width: (parent.width - (parent.count - 1) * parent.spacing) / Math.max(1, parent.count)
            icon: "trophy"
            label: "Biggest deal"
            value: visible ? card.summary.biggestSymbol + " · " + BrokerFlowKit.rupees(card.summary.biggestAmount) : ""
            onSelectionClick: card.selectionClick()
            tapAction: () => { if (card.openStock) card.openStock(card.summary.biggestSymbol) }
        }
        BulkPick {
            objectName: "pickTop"
            visible: card.summary.hasTop === true
            width: (parent.width - (parent.count - 1) * parent.spacing) / Math.max(1, parent.count)
            icon: "banknote"
            label: "Most money"
            value: visible ? card.summary.topSymbol + " · " + BulkDealsKit.pctOf(card.summary.topAmount, card.summary.totalAmount) : ""
            onSelectionClick: card.selectionClick()
            tapAction: () => { if (card.openStock) card.openStock(card.summary.topSymbol) }
        }
    }
}
