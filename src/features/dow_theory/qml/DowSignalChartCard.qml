import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.DowTheory

// Three months of prices with the signal drawn on them, under its legend;
// a shimmer while loading, a note when the series failed or is too short.
ScannerPanel {
    id: card
    objectName: "dowSignalChartCard"

    property string kind: "level"
    property var row: null
    property color tone: AppColors.gain

    inset: DesignMetrics.w(12)

    FeatureChartSeriesWatch { id: series; symbol: card.row ? card.row.symbol : "" }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)
        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, legend.implicitHeight)
            Row {
                id: heading
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chart-line"; size: DesignMetrics.sp(13); color: AppColors.textSecondary }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "PRICE \u2014 3 MONTHS"; style: AppTextStyle.text11SemiBold.textTertiary }
            }
            Row {
                id: legend
                anchors.right: parent.right
                spacing: DesignMetrics.w(6)
                Canvas {
                    id: swatch
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16; height: 8
                    property color colour: card.tone
                    onColourChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.strokeStyle = colour
                        ctx.lineWidth = 1.8
                        for (let x = 0; x < width; x += 5) {
                            ctx.beginPath()
                            ctx.moveTo(x, height / 2)
                            ctx.lineTo(Math.min(x + 3, width), height / 2)
                            ctx.stroke()
                        }
                    }
                }
                AppText { objectName: "dowLegend"; anchors.verticalCenter: parent.verticalCenter; text: DowKit.legend(card.kind); style: AppTextStyle.text10Medium.textTertiary }
            }
        }
        Item {
            width: parent.width
            height: DesignMetrics.w(150)
            DowSignalChart {
                id: chart
                objectName: "dowSignalChart"
                anchors.fill: parent
                visible: body === "chart"
                source: series.value
                kind: card.kind
                row: card.row
                lineColor: card.tone
                targetColor: AppColors.gain
                brandColor: AppColors.brandGreen
                tagColor: AppColors.card
                gutter: DesignMetrics.w(44)
                tagLift: DesignMetrics.w(9)
            }
            ScannerShimmer {
                anchors.fill: parent
                visible: chart.body === "loading"
                ScannerBone { width: parent.width; height: parent.height; radius: DesignMetrics.w(10) }
            }
            Rectangle {
                objectName: "dowChartFallback"
                anchors.fill: parent
                visible: chart.body === "failed" || chart.body === "short"
                radius: DesignMetrics.w(10)
                color: AppColors.surface
                border.color: AppColors.border
                Column {
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: chart.body === "failed" ? "alert-triangle" : "chart-line"; size: DesignMetrics.sp(22); color: AppColors.textTertiary }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: chart.body === "failed" ? "Chart unavailable right now." : "Not enough price history yet."
                        style: AppTextStyle.text11Regular.textTertiary
                    }
                }
            }
        }
    }
}
