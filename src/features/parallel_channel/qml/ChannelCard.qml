import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.ParallelChannel

// One stock in its channel: symbol and band, price and change, where it sits
// between the lines, its slope, touches and how neat the channel is.
ScannerPressable {
    id: card
    objectName: "channelCard"

    property var row: null
    property var tapAction: null

    // The band's colour, from the page.
    property color tone: AppColors.textTertiary

    pressedScale: 0.98
    implicitHeight: panel.implicitHeight
    onTapped: if (card.tapAction) card.tapAction(card.row)

    ScannerPanel {
        id: panel
        width: card.width
        inset: DesignMetrics.w(14)
        Column {
            width: parent.width
            spacing: DesignMetrics.w(10)
            Item {
                width: parent.width
                height: Math.max(head.implicitHeight, price.implicitHeight)
                Column {
                    id: head
                    width: parent.width - price.width - DesignMetrics.w(8)
                    Row {
                        spacing: DesignMetrics.w(8)
                        AppText { objectName: "channelCardSymbol"; text: card.row ? card.row.symbol : ""; style: AppTextStyle.text16SemiBold.textPrimary }
                        ChannelBandChip { anchors.verticalCenter: parent.verticalCenter; band: card.row ? card.row.band : ""; tone: card.tone }
                    }
                    AppText {
                        width: parent.width; elide: Text.ElideRight
                        text: card.row ? (card.row.companyName.length > 0 ? card.row.companyName : card.row.sector) : ""
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
                Column {
                    id: price
                    anchors.right: parent.right
                    AppText { anchors.right: parent.right; text: ScanKit.rupees(card.row ? card.row.ltp : 0); style: AppTextStyle.text15SemiBold.textPrimary }
                    AppText {
                        anchors.right: parent.right
                        readonly property real change: card.row ? card.row.changePct : 0
                        text: ScanKit.formatPercentage(change)
                        style: AppTextStyle.text11Medium.color(change >= 0 ? AppColors.gain : AppColors.loss)
                    }
                }
            }
            ScannerPositionBar { width: parent.width; position: card.row ? card.row.positionPct : 0; tone: card.tone }
            Item {
                width: parent.width
                height: Math.max(slope.implicitHeight, fitPill.height)
                Row {
                    id: slope
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.row && !card.row.isAscending ? "trending-down" : "trending-up"
                        size: DesignMetrics.sp(13); color: AppColors.textSecondary
                    }
                    AppText {
                        objectName: "channelCardSlope"
                        anchors.verticalCenter: parent.verticalCenter
                        text: (card.row && !card.row.isAscending ? "Trending down" : "Trending up") + " \u00b7 " + (card.row ? card.row.touches : 0) + " touches"
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(6)
                    Rectangle {
                        id: fitPill
                        objectName: "channelFitPill"
                        readonly property real fit: card.row ? card.row.fit : 0
                        readonly property color tint: fit >= 0.85 ? AppColors.gain : fit >= 0.7 ? AppColors.brandGreen : "#C98F0A"
                        anchors.verticalCenter: parent.verticalCenter
                        width: fitRow.implicitWidth + DesignMetrics.w(12)
                        height: fitRow.implicitHeight + DesignMetrics.w(6)
                        radius: height / 2
                        color: AppColors.withOpacityFactor(tint, 0.12)
                        Row {
                            id: fitRow
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(3)
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sparkles"; size: DesignMetrics.sp(10); color: fitPill.tint }
                            AppText { objectName: "channelFitWord"; anchors.verticalCenter: parent.verticalCenter; text: ChannelKit.fitWord(fitPill.fit); style: AppTextStyle.text10Bold.color(fitPill.tint) }
                        }
                    }
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: DesignMetrics.sp(14); color: AppColors.textTertiary }
                }
            }
        }
    }
}
