import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow

// The loaded deals summed: the money, three figures, the top buyer and
// seller, the dominance hint and, while pages remain, what the totals cover.
Rectangle {
    id: card
    objectName: "bulkSummary"

    // StockBulkDealsBoard.summary
    property var summary: ({})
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
            height: Math.max(headline.implicitHeight, datePill.height)
            Column {
                id: headline
                width: parent.width - (datePill.visible ? datePill.width + DesignMetrics.w(8) : 0)
                AppText {
                    objectName: "bulkMoney"
                    width: parent.width
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    textFormat: Text.PlainText
                    text: card.summary.value || ""
                    style: AppTextStyle.base.size(24).weight(800).color(AppColors.brandGreen)
                }
                AppText {
                    objectName: "bulkMoneyLabel"
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: card.summary.label || ""
                    style: AppTextStyle.base.size(11).color(AppColors.textTertiary)
                }
            }
            Rectangle {
                id: datePill
                anchors.right: parent.right
                visible: (card.summary.date || "") !== ""
                width: dateText.implicitWidth + 2 * DesignMetrics.w(10)
                height: dateText.implicitHeight + 2 * DesignMetrics.w(4)
                radius: height / 2
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                AppText {
                    id: dateText
                    objectName: "bulkDate"
                    anchors.centerIn: parent
                    text: card.summary.date || ""
                    style: AppTextStyle.base.size(11).weight(600).color(AppColors.brandGreen)
                }
            }
        }

        Row {
            id: stats
            width: parent.width
            readonly property var cells: card.summary.stats || []
            readonly property real cell: cells.length ? (width - (cells.length - 1)) / cells.length : 0
            Repeater {
                model: stats.cells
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
                        width: stats.cell
                        AppText {
                            objectName: "bulkStat-" + index
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            maximumLineCount: 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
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
            visible: !!card.summary.hasTiles
            width: parent.width
            spacing: DesignMetrics.w(8)
            Repeater {
                model: [{ key: "buyer", label: "Top buyer", tint: AppColors.success, icon: "trending-up" },
                        { key: "seller", label: "Top seller", tint: "#EF4444", icon: "trending-down" }]
                delegate: Rectangle {
                    required property var modelData
                    readonly property var broker: (card.summary[modelData.key]) || ({})
                    objectName: "bulkTop-" + modelData.key
                    width: (parent.width - DesignMetrics.w(8)) / 2
                    height: tileColumn.implicitHeight + 2 * DesignMetrics.w(10)
                    radius: DesignMetrics.w(10)
                    color: AppColors.withOpacityFactor(modelData.tint, 0.08)
                    Column {
                        id: tileColumn
                        x: DesignMetrics.w(10)
                        y: DesignMetrics.w(10)
                        width: parent.width - 2 * DesignMetrics.w(10)
                        spacing: DesignMetrics.w(2)
                        Row {
                            spacing: DesignMetrics.w(4)
                            AppIcon { name: modelData.icon; size: DesignMetrics.sp(12); color: modelData.tint }
                            AppText {
                                text: modelData.label
                                style: AppTextStyle.base.size(11).weight(600).color(modelData.tint)
                            }
                        }
                        AppText {
                            objectName: "bulkTopLine-" + modelData.key
                            width: parent.width
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                            text: broker.line || "-"
                            style: AppTextStyle.base.size(13).weight(600).textPrimary
                        }
                        AppText {
                            objectName: "bulkTopShare-" + modelData.key
                            visible: text !== ""
                            width: parent.width
                            elide: Text.ElideRight
                            text: broker.subtitle || ""
                            style: AppTextStyle.base.size(11).color(AppColors.textTertiary)
                        }
                    }
                }
            }
        }

        BulkHintChips {
            objectName: "bulkDominance"
            visible: (card.summary.hint || "") !== ""
            width: parent.width
            hints: visible ? [{ text: card.summary.hint, tone: "neutral" }] : []
        }

        AppText {
            objectName: "bulkFootnote"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.summary.footnote || ""
            style: AppTextStyle.base.size(11).color(AppColors.textTertiary)
        }
    }
}
