import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Consolidation

// One coiling stock: the symbol with its coil score, the price and day's
// change, the company, where the price sits in its box, the box's width and
// the way to a breakout. Pressing shrinks it a little; a tap opens its sheet.
ScannerPanel {
    id: card
    objectName: "coilCard"

    property var row: null
    property var tapAction: null
    property color tone: AppColors.textTertiary

    readonly property real change: row ? row.changePct : 0

    inset: DesignMetrics.w(14)
    scale: press.pressed ? 0.98 : 1.0
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)
        Item {
            width: parent.width
            height: Math.max(head.implicitHeight, price.implicitHeight)
            Row {
                id: head
                width: parent.width - price.width - DesignMetrics.w(10)
                spacing: DesignMetrics.w(8)
                AppText {
                    objectName: "coilCardSymbol"
                    width: Math.min(implicitWidth, head.width - badge.width - head.spacing)
                    elide: Text.ElideRight
                    text: card.row ? card.row.symbol : ""
                    style: AppTextStyle.text15Bold.textPrimary
                }
                ConsolidationScoreBadge { id: badge; anchors.verticalCenter: parent.verticalCenter; score: card.row ? card.row.score : 0 }
            }
            Column {
                id: price
                anchors.right: parent.right
                AppText {
                    objectName: "coilCardPrice"
                    anchors.right: parent.right
                    text: ScanKit.rupees(card.row ? card.row.ltp : 0)
                    style: AppTextStyle.text13SemiBold.textPrimary
                }
                AppText {
                    objectName: "coilCardChange"
                    anchors.right: parent.right
                    text: ScanKit.formatPercentage(card.change)
                    style: AppTextStyle.text11Medium.color(card.change >= 0 ? AppColors.gain : AppColors.loss)
                }
            }
        }
        AppText {
            objectName: "coilCardCaption"
            width: parent.width
            elide: Text.ElideRight
            text: card.row ? card.row.caption : ""
            style: AppTextStyle.text11Regular.textSecondary
        }
        ScannerPositionBar {
            objectName: "coilCardBar"
            width: parent.width
            position: card.row ? card.row.positionPct : 0
            tone: card.tone
            filled: false
            trackHeight: 8
            trackColor: AppColors.surface
            trackBorderColor: AppColors.border
            ringColor: AppColors.background
            lowLabel: "Floor"
            highLabel: "Ceiling"
            lowColor: AppColors.loss
            highColor: AppColors.gain
        }
        Item {
            width: parent.width
            height: Math.max(stats.implicitHeight, chevron.height)
            Row {
                id: stats
                spacing: DesignMetrics.w(14)
                anchors.verticalCenter: parent.verticalCenter
                ConsolidationMiniStat {
                    icon: "ruler"
                    text: Math.round(card.row ? card.row.widthPct : 0) + "% range"
                }
                ConsolidationMiniStat {
                    icon: "arrow-up-right"
                    text: Math.round(card.row ? card.row.distanceToBreakoutPct : 0) + "% to breakout"
                    tint: AppColors.gain
                }
            }
            AppIcon { id: chevron; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: DesignMetrics.sp(16); color: AppColors.textTertiary }
        }
    }
    TapHandler {
        id: press
        onTapped: if (card.tapAction) card.tapAction(card.row)
    }
}
