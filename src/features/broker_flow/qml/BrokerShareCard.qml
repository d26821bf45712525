import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow

// The picture of a shared broker list: the side's badge and title with the
// data's day, a bar chart of up to ten rows by quantity and the first five
// ranked with medals. Names are drawn as plain text.
Rectangle {
    id: card
    objectName: "brokerShareCard"

    property int flow: BrokerFlows.Buy
    property int subject: BrokerFlows.Broker
    property string title
    property var rows: []
    property var dataTime: null

    readonly property color flowColor: flow === BrokerFlows.Buy ? "#009E72"
                                       : flow === BrokerFlows.Sell ? "#EF4444" : AppColors.info
    readonly property string dataDate: BrokerFlowKit.shareDataDate(dataTime)
    readonly property var fractions: BrokerFlowKit.shareFractions(rows)
    readonly property real pad: DesignMetrics.w(16)

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 2 * pad
    color: AppColors.background

    function rankColor(rank) {
        return rank === 1 ? "#FFD700" : rank === 2 ? "#C0C0C0" : rank === 3 ? "#CD7F32" : AppColors.textTertiary
    }

    Column {
        id: column
        x: card.pad
        y: card.pad
        width: card.width - 2 * card.pad
        spacing: DesignMetrics.w(12)

        Row {
            width: parent.width
            spacing: DesignMetrics.w(10)
            Rectangle {
                id: badge
                width: DesignMetrics.w(32)
                height: width
                radius: DesignMetrics.w(8)
                color: AppColors.withOpacityFactor(card.flowColor, 0.16)
                anchors.verticalCenter: parent.verticalCenter
                AppIcon {
                    anchors.centerIn: parent
                    name: card.flow === BrokerFlows.Sell ? "trending-down"
                          : card.flow === BrokerFlows.Holding ? "wallet" : "trending-up"
                    size: DesignMetrics.sp(16)
                    color: card.flowColor
                }
            }
            Column {
                width: parent.width - badge.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(2)
                AppText {
                    objectName: "shareCardTitle"
                    width: parent.width
                    text: card.title
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    style: AppTextStyle.base.size(15).weight(700).textPrimary
                }
                AppText {
                    objectName: "shareCardDate"
                    visible: card.dataDate !== ""
                    text: "Data as of " + card.dataDate
                    style: AppTextStyle.base.size(11).textTertiary
                }
            }
        }

        // The bar chart.
        Rectangle {
            objectName: "shareCardEmpty"
            visible: card.rows.length === 0
            width: parent.width
            height: DesignMetrics.w(120)
            radius: DesignMetrics.w(12)
            color: AppColors.card
            border.width: 1
            border.color: AppColors.border
            AppText {
                anchors.centerIn: parent
                text: "No broker data"
                style: AppTextStyle.base.size(12).textTertiary
            }
        }
        Rectangle {
            objectName: "shareCardChart"
            visible: card.rows.length > 0
            width: parent.width
            height: bars.implicitHeight + 2 * DesignMetrics.w(12)
            radius: DesignMetrics.w(12)
            color: AppColors.card
            border.width: 1
            border.color: AppColors.border
            Column {
                id: bars
                x: DesignMetrics.w(12)
                y: DesignMetrics.w(12)
                width: parent.width - 2 * DesignMetrics.w(12)
                spacing: DesignMetrics.w(6)
                AppText {
                    text: card.subject === BrokerFlows.Broker ? "Top brokers by quantity" : "Top stocks by quantity"
                    style: AppTextStyle.base.size(11).weight(600).letterSpacing(0.6).textTertiary
                }
                Repeater {
                    model: card.rows.length
                    Row {
                        id: bar
                        required property int index
                        readonly property var row: card.rows[index]
                        objectName: "shareBar-" + index
                        width: bars.width
                        spacing: DesignMetrics.w(8)
                        AppText {
                            objectName: "shareBarLabel"
                            width: DesignMetrics.w(64)
                            anchors.verticalCenter: parent.verticalCenter
                            text: BrokerFlowKit.shareBarLabel(bar.row, card.subject)
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            style: AppTextStyle.base.size(11).weight(600).textSecondary
                        }
                        Rectangle {
                            id: track
                            width: parent.width - DesignMetrics.w(64) - DesignMetrics.w(52) - 2 * parent.spacing
                            height: DesignMetrics.w(16)
                            radius: height / 2
                            anchors.verticalCenter: parent.verticalCenter
                            color: AppColors.withOpacityFactor(AppColors.border, 0.35)
                            Rectangle {
                                objectName: "shareBarFill"
                                height: parent.height
                                radius: parent.radius
                                // A zero still shows a sliver.
                                width: parent.width * Math.max(0.04, Math.min(1, card.fractions[bar.index] || 0))
                                color: AppColors.withOpacityFactor(card.flowColor, BrokerFlowKit.shareBarOpacity(bar.index))
                            }
                        }
                        AppText {
                            width: DesignMetrics.w(52)
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: BrokerFlowKit.shareQty(bar.row.qty)
                            style: AppTextStyle.base.size(11).weight(600).textPrimary
                        }
                    }
                }
            }
        }

        // The first five, ranked.
        Column {
            visible: card.rows.length > 0
            width: parent.width
            spacing: DesignMetrics.w(4)
            Repeater {
                model: Math.min(5, card.rows.length)
                Rectangle {
                    id: ranked
                    required property int index
                    readonly property int rank: index + 1
                    readonly property var row: card.rows[index]
                    readonly property color tint: card.rankColor(rank)
                    objectName: "shareRank-" + rank
                    width: parent.width
                    height: DesignMetrics.w(36)
                    radius: DesignMetrics.w(8)
                    color: rank <= 3 ? AppColors.withOpacityFactor(tint, 0.06) : "transparent"
                    Row {
                        x: DesignMetrics.w(8)
                        width: parent.width - 2 * DesignMetrics.w(8)
                        height: parent.height
                        spacing: DesignMetrics.w(8)
                        Rectangle {
                            id: medal
                            width: DesignMetrics.w(20)
                            height: width
                            radius: width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            color: ranked.rank <= 3 ? AppColors.withOpacityFactor(ranked.tint, 0.18) : "transparent"
                            AppText {
                                anchors.centerIn: parent
                                text: ranked.rank
                                style: AppTextStyle.base.size(11).weight(700).color(ranked.tint)
                            }
                        }
                        AppText {
                            objectName: "shareRankLabel"
                            width: parent.width - medal.width - qtyText.width - amount.width - 3 * parent.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            text: BrokerFlowKit.shareRowLabel(ranked.row, card.subject)
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            style: AppTextStyle.base.size(12).weight(600).textPrimary
                        }
                        AppText {
                            id: qtyText
                            anchors.verticalCenter: parent.verticalCenter
                            text: BrokerFlowKit.shareQty(ranked.row.qty)
                            style: AppTextStyle.base.size(11).textSecondary
                        }
                        AppText {
                            id: amount
                            width: DesignMetrics.w(64)
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: BrokerFlowKit.shareAmount(ranked.row.amount)
                            elide: Text.ElideRight
                            style: AppTextStyle.base.size(11).weight(700).color(card.flowColor)
                        }
                    }
                }
            }
        }
    }
}
