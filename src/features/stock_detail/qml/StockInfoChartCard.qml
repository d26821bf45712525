import QtQuick
import Tessaron.Core
import Tessaron.Config
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.StockDetail

// The information tab's price chart card: the period control and the
// line/candle switch, the chart (a line of prices, or candles with volume,
// as the chart style says) in a 232-pixel cross-fade, and the link to the
// full-screen web chart. While the market is open the candle chart takes the
// stock list's live prices.
//   StockInfoChartCard { symbol: "NABIL"; width: parent.width }
Rectangle {
    id: card
    objectName: "stockInfoChartCard"

    property string symbol
    // The page's stock's change of the day: it colours the one-day line.
    property var stockChange: undefined
    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property alias model: cardModel
    readonly property var chart: line.value
    readonly property bool candle: style.value ? style.value.candle : false

    // The period to open at ("1M"; empty: the card's own start), and each
    // period the user picks, for a page that keeps it across its tabs.
    property string initialTimeframe: ""
    signal timeframeChosen(string timeframe)

    // A selection click for haptic feedback where the platform has one.
    signal selectionClick()

    Component.onCompleted: if (initialTimeframe !== "") cardModel.selectTimeframe(initialTimeframe)

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    StockChartWatch { id: line; symbol: card.symbol }
    CandleChartWatch { id: candles; symbol: card.symbol }
    StockWatch { id: stocks }
    MarketSummaryStreamWatch { id: market }
    ChartStyleWatch { id: style }
    DashainSeasonWatch { id: season }
    AppRouterWatch { id: appRouter }

    StockChartCardModel {
        id: cardModel
        symbol: card.symbol
        chart: line.value
        candle: candles.value
        stocks: stocks.value
        summary: market.value
        candleStyle: card.candle
        festive: season.value ? season.value.enabled : false
        stockChange: card.stockChange
    }

    function toneColor(tone) {
        return tone === "gain" ? AppColors.gain : tone === "loss" ? AppColors.loss : AppColors.info
    }

    function openAdvanceChart() {
        card.selectionClick()
        if (card.activeRouter)
            card.activeRouter.pushLocation(RouteLocations.advanceChart(card.symbol))
    }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(periods.height, toggle.height)

            BISegmentedControl {
                id: periods
                objectName: "stockChartPeriods"
                anchors.left: parent.left
                anchors.right: toggle.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                compact: true
                segments: cardModel.timeframes
                selected: cardModel.timeframe
                onChanged: value => {
                    cardModel.selectTimeframe(value)
                    card.timeframeChosen(cardModel.timeframe)
                }
            }
            ChartStyleToggle {
                id: toggle
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        ChartCrossfade {
            id: fade
            objectName: "stockChartFade"
            width: parent.width
            height: 232
            duration: 300
            key: card.candle ? "candle" : "line"
            sourceComponent: card.candle ? candleView : lineView
        }

        Rectangle { width: parent.width; height: 1; color: AppColors.divider }

        Item {
            objectName: "viewAdvancedChart"
            width: parent.width
            height: 36

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "candlestick-chart"; size: 18; color: AppColors.brandGreen }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "View Advanced Chart"
                    textFormat: Text.PlainText
                    style: AppTextStyle.text14SemiBold
                    color: AppColors.brandGreen
                }
            }
            AppIcon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "arrow-right"; size: 18; color: AppColors.brandGreen }
            TapHandler { onTapped: card.openAdvanceChart() }
        }
    }

    Component {
        id: lineView
        Item {
            readonly property var notifier: card.chart
            // "loading", "failed", "empty" or "filled": a failed load is never "no data".
            readonly property string state: notifier ? notifier.phase : "loading"
            width: fade.width
            height: 232

            ProgressRing {
                objectName: "stockChartLoading"
                anchors.centerIn: parent
                width: 24
                height: 24
                color: AppColors.brandGreen
                visible: parent.state === "loading"
            }
            Column {
                objectName: "stockChartFailed"
                anchors.centerIn: parent
                spacing: 6
                visible: parent.state === "failed"
                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Failed to load chart"; textFormat: Text.PlainText; style: AppTextStyle.text13Regular.textSecondary }
                AppText {
                    objectName: "stockChartRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Retry"
                    textFormat: Text.PlainText
                    style: AppTextStyle.text14SemiBold
                    color: AppColors.brandGreen
                    TapHandler { onTapped: card.chart.refreshData() }
                }
            }
            AppText {
                objectName: "stockChartEmpty"
                anchors.centerIn: parent
                visible: parent.state === "empty"
                text: "No chart data available"
                textFormat: Text.PlainText
                style: AppTextStyle.text13Regular.textSecondary
            }
            CustomLineChart {
                objectName: "stockPriceLine"
                anchors.fill: parent
                visible: parent.state === "filled"
                spots: cardModel.spots
                minY: cardModel.minY
                maxY: cardModel.maxY
                bottomInterval: cardModel.bottomInterval
                bottomValues: cardModel.bottomValues
                fallbackInterval: cardModel.interval
                tickValues: cardModel.tickValues
                leftTitle: value => cardModel.tickLabel(value)
                lineColor: card.toneColor(cardModel.tone)
                areaColor: AppColors.withOpacityFactor(card.toneColor(cardModel.tone), 0.35)
                showKite: cardModel.showKite
                bottomTitle: x => cardModel.bottomTitle(x)
                tooltipFormatter: (index, y) => cardModel.tooltip(index, y)
            }
            // A reload that failed keeps the line and says so above it.
            Row {
                objectName: "stockChartStale"
                anchors.right: parent.right
                anchors.top: parent.top
                spacing: 8
                visible: parent.state === "filled" && parent.notifier.error !== "" && !parent.notifier.loading
                AppText { text: "Failed to load chart"; textFormat: Text.PlainText; style: AppTextStyle.text12Regular.textSecondary }
                AppText {
                    text: "Retry"
                    textFormat: Text.PlainText
                    style: AppTextStyle.text12SemiBold
                    color: AppColors.brandGreen
                    Accessible.role: Accessible.Button
                    Accessible.name: "Retry"
                    Accessible.onPressAction: card.chart.refreshData()
                    TapHandler { onTapped: card.chart.refreshData() }
                }
            }
        }
    }

    Component {
        id: candleView
        CandleChart {
            objectName: "stockCandleChart"
            width: fade.width
            symbol: card.symbol
            chartHeight: 232
            initialVisible: 90
            onSelectionClick: card.selectionClick()
        }
    }
}
