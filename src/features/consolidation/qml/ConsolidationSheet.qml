import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.Consolidation

// One coiling stock explained: its price and score, what its place in the
// box means, the box on three months of candles, four quality figures and the
// way to the stock. Closing with "open" asks the page to open the stock.
Column {
    id: sheet
    objectName: "coilSheet"

    property var dialog: null
    property var row: null
    property color tone: AppColors.textTertiary

    readonly property real side: DesignMetrics.w(16)
    readonly property real change: row ? row.changePct : 0

    spacing: 0

    Item {
        objectName: "coilSheetHeader"
        width: parent.width
        height: Math.max(left.implicitHeight, right.implicitHeight) + DesignMetrics.w(14)
        Column {
            id: left
            x: sheet.side
            width: parent.width - 2 * sheet.side - right.width - DesignMetrics.w(10)
            spacing: DesignMetrics.w(3)
            Row {
                width: parent.width
                spacing: DesignMetrics.w(8)
                AppText {
                    objectName: "coilSheetSymbol"
                    width: Math.min(implicitWidth, parent.width - badge.width - parent.spacing)
                    elide: Text.ElideRight
                    text: sheet.row ? sheet.row.symbol : ""
                    style: AppTextStyle.text18Bold.textPrimary
                }
                ConsolidationScoreBadge { id: badge; anchors.verticalCenter: parent.verticalCenter; score: sheet.row ? sheet.row.score : 0 }
            }
            AppText {
                objectName: "coilSheetCompany"
                width: parent.width
                visible: sheet.row !== null && sheet.row.companyName.length > 0
                elide: Text.ElideRight
                text: sheet.row ? sheet.row.companyName : ""
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        Column {
            id: right
            anchors.right: parent.right
            anchors.rightMargin: sheet.side
            AppText { objectName: "coilSheetPrice"; anchors.right: parent.right; text: ScanKit.rupees(sheet.row ? sheet.row.ltp : 0); style: AppTextStyle.text16Bold.textPrimary }
            AppText {
                objectName: "coilSheetChange"
                anchors.right: parent.right
                text: ScanKit.formatPercentage(sheet.change)
                style: AppTextStyle.text12Medium.color(sheet.change >= 0 ? AppColors.gain : AppColors.loss)
            }
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }
    Column {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        topPadding: DesignMetrics.w(16)
        bottomPadding: DesignMetrics.w(20)
        spacing: DesignMetrics.w(16)

        ScannerPanel {
            objectName: "coilMeaning"
            width: parent.width
            inset: DesignMetrics.w(14)
            Column {
                width: parent.width
                spacing: DesignMetrics.w(8)
                Row {
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "info"; size: DesignMetrics.sp(14); color: "#C98F0A" }
                    AppText { text: "What this means"; style: AppTextStyle.text13SemiBold.textPrimary }
                }
                AppText {
                    objectName: "coilMeaningText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    lineHeight: 1.45
                    text: sheet.row ? ConsolidationKit.meaning(sheet.row) : ""
                    style: AppTextStyle.text13Regular.textSecondary
                }
            }
        }
        Column {
            width: parent.width
            spacing: DesignMetrics.w(8)
            ConsolidationSectionTitle { icon: "box-select"; title: "The box" }
            FeatureChartCard {
                objectName: "coilSheetChart"
                width: parent.width
                kind: FeatureChartKinds.FeatureChartKind.consolidation
                symbol: sheet.row ? sheet.row.symbol : ""
                chartHeight: 232
            }
        }
        Column {
            width: parent.width
            spacing: DesignMetrics.w(8)
            ConsolidationSectionTitle { icon: "gauge"; title: "Coil quality" }
            ScannerPanel {
                objectName: "coilQuality"
                width: parent.width
                inset: DesignMetrics.w(12)
                Grid {
                    id: tiles
                    width: parent.width
                    columns: 2
                    spacing: DesignMetrics.w(10)
                    readonly property real tileWidth: (width - spacing) / 2
                    ConsolidationStatTile {
                        width: tiles.tileWidth
                        label: "Coil score"
                        value: String(sheet.row ? sheet.row.score : 0)
                        caption: "out of 100"
                        tint: AppColors.brandGreen
                    }
                    ConsolidationStatTile {
                        width: tiles.tileWidth
                        label: "Box width"
                        value: (sheet.row ? sheet.row.widthPct : 0).toFixed(1) + "%"
                        caption: "tighter is better"
                        tint: AppColors.info
                    }
                    ConsolidationStatTile {
                        width: tiles.tileWidth
                        label: "Quiet candles"
                        value: String(sheet.row ? sheet.row.indecisionBars : 0)
                        caption: Math.round((sheet.row ? sheet.row.indecisionRatio : 0) * 100) + "% of box"
                        tint: AppColors.textSecondary
                    }
                    ConsolidationStatTile {
                        objectName: "coilBreakoutTile"
                        width: tiles.tileWidth
                        label: "To break out"
                        height: tiles.children[0] ? tiles.children[0].height : implicitHeight
                        Row {
                            spacing: DesignMetrics.w(10)
                            Row {
                                spacing: DesignMetrics.w(3)
                                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-up"; size: DesignMetrics.sp(12); color: AppColors.gain }
                                AppText { text: (sheet.row ? sheet.row.distanceToBreakoutPct : 0).toFixed(1) + "%"; style: AppTextStyle.text13SemiBold.color(AppColors.gain) }
                            }
                            Row {
                                spacing: DesignMetrics.w(3)
                                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-down"; size: DesignMetrics.sp(12); color: AppColors.loss }
                                AppText { text: (sheet.row ? sheet.row.distanceToBreakdownPct : 0).toFixed(1) + "%"; style: AppTextStyle.text13SemiBold.color(AppColors.loss) }
                            }
                        }
                    }
                }
            }
        }
        ScannerPrimaryButton {
            objectName: "coilOpenStock"
            width: parent.width
            label: "Open " + (sheet.row ? sheet.row.symbol : "")
            icon: "external-link"
            onTapped: if (sheet.dialog) sheet.dialog.closeWith("open")
        }
    }
}
