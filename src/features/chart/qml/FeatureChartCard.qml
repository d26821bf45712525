import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart

// A scanner's finding for one stock over its last three months of daily
// candles, revealed once when it first shows. It loads the series and the
// signal document itself; a failed series shows its error with "Retry".
//   FeatureChartCard {
//       width: parent.width
//       symbol: "NABIL"
//       kind: FeatureChartKinds.FeatureChartKind.consolidation
//       chartHeight: 232
//   }
Rectangle {
    id: card

    property int kind: FeatureChartKinds.FeatureChartKind.dow
    property string symbol
    // The chart's height in design units.
    property real chartHeight: 232
    readonly property FeatureChartCardState cardState: featureState
    // The finding is still being drawn in: a picture now shows it part-way.
    readonly property bool settling: featureState.revealStarted && featureState.progress < 1

    readonly property real padding: DesignMetrics.w(12)

    implicitWidth: DesignMetrics.w(320)
    implicitHeight: column.implicitHeight + 2 * padding
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1
    radius: DesignMetrics.w(16)

    FeatureChartSeriesWatch { id: seriesWatch; symbol: card.symbol }
    FeatureChartSignalsWatch { id: signalsWatch; symbol: card.symbol }

    FeatureChartCardState {
        id: featureState
        seriesSource: seriesWatch.value
        signalsSource: signalsWatch.value
        kind: card.kind
        gainColor: AppColors.gain
        lossColor: AppColors.loss
        secondaryTextColor: AppColors.textSecondary
    }

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: DesignMetrics.w(10)

        RowLayout {
            objectName: "featureChartHeader"
            Layout.fillWidth: true
            spacing: 0

            AppIcon {
                name: "candlestick-chart"
                size: DesignMetrics.w(15)
                color: AppColors.textSecondary
            }
            Item { implicitWidth: DesignMetrics.w(7) }
            AppText {
                objectName: "featureChartPeriod"
                text: "Last 3 months · daily"
                style: AppTextStyle.text11Medium.textTertiary
            }
            Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
            AppText {
                objectName: "featureChartCaption"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: featureState.caption
                style: AppTextStyle.text10Medium.textTertiary
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        FeatureChartLoading {
            objectName: "featureChartLoading"
            visible: featureState.body === FeatureChartCardState.Body.loading
            Layout.fillWidth: true
            Layout.preferredHeight: DesignMetrics.w(card.chartHeight)
        }

        FeatureChartMessage {
            objectName: "featureChartUnavailable"
            visible: featureState.body === FeatureChartCardState.Body.unavailable
            Layout.fillWidth: true
            icon: "chart-no-axes-column-decreasing"
            message: "Chart unavailable for this stock"
        }

        FeatureChartMessage {
            objectName: "featureChartFailed"
            visible: featureState.body === FeatureChartCardState.Body.failed
            Layout.fillWidth: true
            icon: "alert-triangle"
            message: featureState.errorText
            retryable: true
            onRetry: featureState.retry()
        }

        FeatureCandleChart {
            id: chart
            objectName: "featureChart"
            visible: featureState.body === FeatureChartCardState.Body.chart
            Layout.fillWidth: true
            Layout.preferredHeight: DesignMetrics.w(card.chartHeight)
            series: featureState.series
            overlay: featureState.overlay
            progress: featureState.progress
            bullishColor: AppColors.gain
            bearishColor: AppColors.loss
            gridColor: AppColors.border
            axisTextColor: AppColors.textTertiary
            tagColor: AppColors.card
            font: AppTextStyle.text10Medium.font
        }
    }
}
