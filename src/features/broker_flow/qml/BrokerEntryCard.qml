import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow

// One row of a broker-by-stock or stock-by-broker list: rank, title, the
// row's figures, the other side of its dealings and its verdict chips.
//   BrokerEntryCard { entry: row; flow: BrokerFlows.Buy; rank: index + 1; title: name; entries: rows; onTap: ... }
Rectangle {
    id: card

    property var entry: ({})
    property int flow: BrokerFlows.Buy
    property int rank: 1
    property string title
    property string tag
    property var entries: []

    signal tap()
    signal lightImpact()

    readonly property color flowColor: flow === BrokerFlows.Buy ? "#009E72"
                                       : flow === BrokerFlows.Sell ? "#EF4444" : AppColors.info
    readonly property color lossRed: "#EF4444"
    readonly property string tone: BrokerFlowKit.verdictTone(entry)
    readonly property string shareHint: BrokerFlowKit.shareHint(entry, flow, entries)
    readonly property real inner: width - 2 * DesignMetrics.w(14)

    implicitWidth: parent ? parent.width : 360
    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: card.inner
        spacing: DesignMetrics.w(10)

        Row {
            width: parent.width
            spacing: DesignMetrics.w(10)
            BrokerRankDot { id: dot; anchors.verticalCenter: parent.verticalCenter; rank: card.rank; tint: card.flowColor }
            AppText {
                objectName: "entryTitle"
                width: parent.width - dot.width - (tagChip.visible ? tagChip.width + parent.spacing : 0)
                       - chevron.width - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: card.title
                style: AppTextStyle.base.size(14).weight(700).textPrimary
            }
            BrokerChip {
                id: tagChip
                visible: card.tag !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: card.tag
                maxWidth: DesignMetrics.w(90)
            }
            AppIcon {
                id: chevron
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: DesignMetrics.sp(16)
                color: AppColors.textTertiary
            }
        }

        Row {
            width: parent.width
            Repeater {
                model: [
                    {label: card.flow === BrokerFlows.Holding ? "Kept qty" : "Qty",
                     value: BrokerFlowKit.shares(card.entry.qty || 0), colored: false},
                    {label: card.flow === BrokerFlows.Holding ? "Kept worth" : "Amount",
                     value: BrokerFlowKit.rupees(card.entry.amount || 0), colored: true},
                    {label: "Avg price",
                     value: (card.entry.avgRate || 0) > 0 ? "Rs " + BrokerFlowKit.price(card.entry.avgRate) : "-",
                     colored: false}
                ]
                Column {
                    required property var modelData
                    width: card.inner / 3
                    spacing: DesignMetrics.w(2)
                    AppText {
                        text: modelData.label
                        style: AppTextStyle.base.size(11).weight(500).textTertiary
                    }
                    AppText {
                        objectName: "figure-" + modelData.label
                        width: parent.width
                        elide: Text.ElideRight
                        text: modelData.value
                        style: modelData.colored ? AppTextStyle.base.size(13).weight(700).color(card.flowColor)
                                                 : AppTextStyle.base.size(13).weight(700).textPrimary
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: others.implicitHeight + 2 * DesignMetrics.w(8)
            radius: DesignMetrics.w(10)
            color: AppColors.background
            Column {
                id: others
                x: DesignMetrics.w(8)
                y: DesignMetrics.w(8)
                width: parent.width - 2 * DesignMetrics.w(8)
                spacing: DesignMetrics.w(6)
                BrokerSideLine {
                    visible: card.flow !== BrokerFlows.Buy
                    width: parent.width
                    label: "Bought"
                    tint: AppColors.success
                    quantity: card.entry.buyQty || 0
                    amount: card.entry.buyAmt || 0
                }
                BrokerSideLine {
                    visible: card.flow !== BrokerFlows.Sell
                    width: parent.width
                    label: "Sold"
                    tint: card.lossRed
                    quantity: card.entry.sellQty || 0
                    amount: card.entry.sellAmt || 0
                }
            }
        }

        Flow {
            width: parent.width
            spacing: DesignMetrics.w(6)
            BrokerChip {
                objectName: "verdict"
                maxWidth: card.inner
                icon: card.tone === "good" ? "trending-up" : card.tone === "bad" ? "trending-down" : "minus"
                text: BrokerFlowKit.verdict(card.entry)
                tint: card.tone === "good" ? AppColors.success
                      : card.tone === "bad" ? card.lossRed : AppColors.textSecondary
            }
            BrokerChip {
                objectName: "shareHint"
                visible: card.shareHint !== ""
                maxWidth: card.inner
                text: card.shareHint
                tint: AppColors.info
            }
        }
    }

    TapHandler {
        onTapped: {
            card.lightImpact()
            card.tap()
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
