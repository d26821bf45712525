import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.ParallelChannel

// One stock's channel explained: the header with its band, what the place in
// the channel means, the channel on the chart, its three lines today with the
// fitted window, and the way to the stock.
ScannerStockSheet {
    id: sheet
    objectName: "channelSheet"

    property color tone: AppColors.textTertiary

    readonly property real side: DesignMetrics.w(16)
    readonly property color brand: AppColors.brandGreen

    spacing: 0

    Item {
        width: parent.width
        height: Math.max(head.implicitHeight, price.implicitHeight) + DesignMetrics.w(14)
        Column {
            id: head
            x: sheet.side
            width: parent.width - 2 * sheet.side - price.width - DesignMetrics.w(8)
            Row {
                spacing: DesignMetrics.w(8)
                AppText { objectName: "channelSheetSymbol"; text: sheet.row ? sheet.row.symbol : ""; style: AppTextStyle.text18Bold.textPrimary }
                ChannelBandChip { anchors.verticalCenter: parent.verticalCenter; band: sheet.row ? sheet.row.band : ""; tone: sheet.tone }
            }
            AppText {
                visible: text.length > 0
                width: parent.width; elide: Text.ElideRight
                text: sheet.row ? sheet.row.companyName : ""
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        Column {
            id: price
            anchors.right: parent.right
            anchors.rightMargin: sheet.side
            AppText { anchors.right: parent.right; text: ScanKit.rupees(sheet.row ? sheet.row.ltp : 0); style: AppTextStyle.text16Bold.textPrimary }
            AppText {
                anchors.right: parent.right
                readonly property real change: sheet.row ? sheet.row.changePct : 0
                text: ScanKit.formatPercentage(change)
                style: AppTextStyle.text12Medium.color(change >= 0 ? AppColors.gain : AppColors.loss)
            }
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }
    Column {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        topPadding: DesignMetrics.w(14)
        bottomPadding: DesignMetrics.w(22)
        spacing: DesignMetrics.w(8)

        Rectangle {
            objectName: "channelMeaning"
            width: parent.width
            height: meaning.implicitHeight + DesignMetrics.w(28)
            radius: DesignMetrics.w(14)
            color: AppColors.card
            border.color: AppColors.border
            Column {
                id: meaning
                x: DesignMetrics.w(14)
                y: DesignMetrics.w(14)
                width: parent.width - 2 * x
                spacing: DesignMetrics.w(8)
                Row {
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sparkles"; size: DesignMetrics.sp(14); color: "#C98F0A" }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "What this means"; style: AppTextStyle.text13SemiBold.textPrimary }
                }
                AppText {
                    objectName: "channelMeaningText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    lineHeight: 1.45
                    text: sheet.row ? ChannelKit.meaning(sheet.row) : ""
                    style: AppTextStyle.text13Regular.textSecondary
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        Row {
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "spline"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "The channel"; style: AppTextStyle.text13SemiBold.textPrimary }
        }
        FeatureChartCard {
            width: parent.width
            kind: FeatureChartKinds.FeatureChartKind.parallelChannel
            symbol: sheet.row ? sheet.row.symbol : ""
            chartHeight: 232
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        Row {
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "ruler"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Channel levels"; style: AppTextStyle.text13SemiBold.textPrimary }
        }
        Rectangle {
            objectName: "channelLevels"
            width: parent.width
            height: levels.implicitHeight
            radius: DesignMetrics.w(14)
            color: AppColors.card
            border.color: AppColors.border
            Column {
                id: levels
                width: parent.width
                Repeater {
                    model: [
                        { label: "Upper line", tag: "Resistance", colour: AppColors.loss, price: sheet.row ? sheet.row.upper : 0 },
                        { label: "Middle", tag: "Trend line", colour: AppColors.info, price: sheet.row ? sheet.row.middle : 0 },
                        { label: "Lower line", tag: "Support", colour: AppColors.gain, price: sheet.row ? sheet.row.lower : 0 }
                    ]
                    delegate: Column {
                        required property var modelData
                        width: parent ? parent.width : 0
                        Item {
                            width: parent.width
                            height: DesignMetrics.w(46)
                            Row {
                                x: DesignMetrics.w(14)
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: DesignMetrics.w(8)
                                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: modelData.colour }
                                AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: AppTextStyle.text13Medium.textPrimary }
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: tagText.implicitWidth + DesignMetrics.w(10); height: tagText.implicitHeight + DesignMetrics.w(4)
                                    radius: 5
                                    color: AppColors.withOpacityFactor(modelData.colour, 0.12)
                                    AppText { id: tagText; anchors.centerIn: parent; text: modelData.tag; style: AppTextStyle.text10Regular.color(modelData.colour) }
                                }
                            }
                            AppText {
                                objectName: "channelLevelPrice"
                                anchors.right: parent.right; anchors.rightMargin: DesignMetrics.w(14)
                                anchors.verticalCenter: parent.verticalCenter
                                text: ScanKit.rupees(modelData.price)
                                style: AppTextStyle.text13SemiBold.textPrimary
                            }
                        }
                        Rectangle {
                            x: DesignMetrics.w(14); width: parent.width - 2 * x; height: 1
                            color: AppColors.withOpacityFactor(AppColors.border, 0.6)
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: DesignMetrics.w(40)
                    Row {
                        x: DesignMetrics.w(14)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(6)
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar-range"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
                        AppText {
                            objectName: "channelFitted"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Fitted " + (sheet.row ? ChannelKit.range(sheet.row.fromDate, sheet.row.toDate) : "")
                            style: AppTextStyle.text11Regular.textTertiary
                        }
                    }
                    AppText {
                        objectName: "channelPositionUp"
                        anchors.right: parent.right; anchors.rightMargin: DesignMetrics.w(14)
                        anchors.verticalCenter: parent.verticalCenter
                        text: (sheet.row ? sheet.row.positionPct : 0).toFixed(0) + "% up"
                        style: AppTextStyle.text11Medium.textSecondary
                    }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        Rectangle {
            objectName: "channelOpenStock"
            width: parent.width
            height: openRow.implicitHeight + DesignMetrics.w(28)
            radius: DesignMetrics.w(14)
            color: AppColors.withOpacityFactor(sheet.brand, 0.14)
            border.color: AppColors.withOpacityFactor(sheet.brand, 0.3)
            Row {
                id: openRow
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: DesignMetrics.sp(15); color: sheet.brand }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Open " + (sheet.row ? sheet.row.symbol : ""); style: AppTextStyle.text14SemiBold.color(sheet.brand) }
            }
            TapHandler { onTapped: sheet.openStock() }
        }
    }
}
