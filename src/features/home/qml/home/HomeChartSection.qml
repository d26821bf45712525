import QtQuick
import QtQml
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.Home

// The home index chart: the index series as a line coloured by the day's
// trend, or, in candle style, the index's candles kept live while the market
// is open. A ring while the first series loads; "Failed to load chart data"
// with "Retry" when there is none to show.
Rectangle {
    id: section
    objectName: "homeChartSection"

    required property HomeMarketModel market
    required property ChartDataNotifier chart
    property bool candleStyle: false
    property bool festive: false

    readonly property bool lineLoading: chart !== null && chart.loading && chart.spots.length === 0
    readonly property bool lineFailed: chart !== null && !chart.loading && chart.error !== "" && chart.spots.length === 0
    readonly property CandleChartNotifier candles: candleWatch.object ? candleWatch.object.value : null
    readonly property bool candleLoading: candles !== null && candles.loading && !candles.hasData
    readonly property bool candleFailed: candles !== null && !candles.loading && candles.error !== "" && !candles.hasData
    readonly property string contentKey: candleStyle
        ? (candleLoading ? "candle-loading" : candleFailed ? "candle-error"
           : "candle_" + (chart ? chart.selectedIndexKey : "") + "_" + (candles ? candles.timeframe : ""))
        : (lineLoading ? "loading" : lineFailed ? "error"
           : (chart ? chart.selectedIndexKey + "_" + chart.selectedTimeframe : ""))

    function trendColor(tone) {
        return tone === "rising" ? AppColors.brandGreen : tone === "falling" ? AppColors.loss : AppColors.info
    }

    implicitHeight: 226 + 16
    radius: 12
    color: AppColors.container

    // The index's candles only while they show.
    Instantiator {
        id: candleWatch
        model: section.candleStyle && section.chart ? 1 : 0
        CandleChartWatch { symbol: section.chart ? section.chart.selectedIndexKey : "" }
    }

    Binding {
        target: section.market
        property: "candle"
        value: section.candles
    }

    // The candles follow the header's range menu.
    Connections {
        target: section.candles
        function onStateChanged() { section.followRange() }
    }
    Connections {
        target: section.market
        function onChanged() { section.followRange() }
    }
    function followRange() {
        const wanted = market.candleTimeframe
        if (candles && !candles.loading && candles.timeframe !== wanted)
            Qt.callLater(() => { if (section && section.candles && !section.candles.loading) section.candles.timeframe = wanted })
    }

    ChartCrossfade {
        id: fade
        objectName: "chartFade"
        x: 8
        y: 8
        width: parent.width - 16
        height: 226
        key: section.contentKey
        sourceComponent: section.candleStyle
            ? (section.candleLoading ? spinner : section.candleFailed ? candleError : candleChart)
            : (section.lineLoading ? spinner : section.lineFailed ? lineError : lineChart)
    }

    Component {
        id: spinner
        Item {
            height: 220
            ProgressRing {
                objectName: "chartSpinner"
                anchors.centerIn: parent
                width: 24
                height: 24
                strokeWidth: 2
                color: AppColors.brandGreen
            }
        }
    }

    Component {
        id: lineError
        Rectangle {
            objectName: "chartError"
            height: 220
            radius: 10
            color: AppColors.withOpacityFactor(AppColors.loss, 0.1)
            Column {
                anchors.centerIn: parent
                spacing: 8
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.loss }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    style: AppTextStyle.text13Regular
                    color: AppColors.textSecondary
                    text: "Failed to load chart data"
                }
                AppButton {
                    objectName: "chartRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 40
                    label: "Retry"
                    onClicked: if (section.chart) section.chart.refresh()
                }
            }
        }
    }

    Component {
        id: candleError
        Item {
            height: 220
            AppText {
                objectName: "candleError"
                anchors.centerIn: parent
                style: AppTextStyle.text13Regular
                color: AppColors.textSecondary
                text: "Failed to load chart"
            }
        }
    }

    Component {
        id: lineChart
        CustomLineChart {
            objectName: "lineChart"
            height: 220
            spots: section.market.spots
            lineColor: section.trendColor(section.market.chartTone)
            areaColor: AppColors.withOpacityFactor(lineColor, 0.4)
            bottomInterval: 4
            fallbackInterval: 5
            lineWidth: 2
            showKite: section.festive && section.chart && section.chart.selectedTimeframe === "1D"
                && section.market.chartRising
            bottomTitle: x => section.market.bottomLabels[Math.trunc(x)] ?? ""
            tooltipFormatter: (index, y) => {
                const label = section.market.timeLabels[index]
                return label ? label + "\n" + y.toFixed(2) : y.toFixed(2)
            }
        }
    }

    Component {
        id: candleChart
        CandleChart {
            objectName: "candleChart"
            notifier: section.candles
            chartHeight: 226
            initialVisible: 90
            wheelZooms: false
        }
    }
}
