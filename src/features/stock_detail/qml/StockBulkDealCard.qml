import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow

// One bulk deal: its money and Nepal time, rate, shares and part of the
// loaded deals' money, who bought and sold, and its hints.
Rectangle {
    id: card

    // One entry of StockBulkDealsBoard.cards
    property var deal: ({})
    readonly property real pad: DesignMetrics.w(12)

    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    radius: DesignMetrics.w(12)
    implicitHeight: column.implicitHeight + 2 * pad

    Column {
        id: column
        x: card.pad
        y: card.pad
        width: card.width - 2 * card.pad
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            height: amount.implicitHeight
            AppText {
                id: amount
                objectName: "dealAmount"
                text: card.deal.amount || ""
                style: AppTextStyle.base.size(15).weight(600).color(AppColors.brandGreen)
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(4)
                AppIcon { name: "clock-3"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
                AppText {
                    objectName: "dealTime"
                    text: card.deal.time || "-"
                    style: AppTextStyle.base.size(11).color(AppColors.textTertiary)
                }
            }
        }

        Row {
            id: figures
            width: parent.width
            Repeater {
                model: [{ label: "Rate", value: card.deal.rate }, { label: "Shares", value: card.deal.shares },
                        { label: "Of the day", value: card.deal.ofDay }]
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: figures.width / 3
                    AppText {
                        text: modelData.label
                        style: AppTextStyle.base.size(11).textSecondary
                    }
                    AppText {
                        objectName: "dealFigure-" + index
                        width: parent.width
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        text: modelData.value || ""
                        style: AppTextStyle.base.size(13).weight(600).textPrimary
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: sides.implicitHeight + 2 * DesignMetrics.w(8)
            radius: DesignMetrics.w(8)
            color: AppColors.background
            Row {
                id: sides
                x: DesignMetrics.w(10)
                y: DesignMetrics.w(8)
                width: parent.width - 2 * DesignMetrics.w(10)
                spacing: DesignMetrics.w(6)
                readonly property real side: (width - arrow.width - 2 * spacing) / 2
                Column {
                    width: sides.side
                    AppText {
                        objectName: "dealBuyerTitle"
                        width: parent.width
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: card.deal.buyerTitle || ""
                        style: AppTextStyle.base.size(11).weight(600).color(AppColors.success)
                    }
                    AppText {
                        objectName: "dealBuyer"
                        width: parent.width
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: card.deal.buyerName || ""
                        style: AppTextStyle.base.size(12).textPrimary
                    }
                }
                AppIcon {
                    id: arrow
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow-right"
                    size: DesignMetrics.sp(14)
                    color: AppColors.textTertiary
                }
                Column {
                    width: sides.side
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: card.deal.sellerTitle || ""
                        style: AppTextStyle.base.size(11).weight(600).color("#EF4444")
                    }
                    AppText {
                        objectName: "dealSeller"
                        width: parent.width
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: card.deal.sellerName || ""
                        style: AppTextStyle.base.size(12).textPrimary
                    }
                }
            }
        }

        BulkHintChips {
            objectName: "dealHints"
            visible: (card.deal.hints || []).length > 0
            width: parent.width
            hints: card.deal.hints || []
        }
    }
}
