import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.Market
import Tessaron.StockDetail

// The overview's "Price chart": the stock's line or its candles with volume
// over the page's timeframe, the period's change beside the title, and the
// timeframe and style switches. The page owns the timeframe; the style is the
// app's chart style. In candle style the candles take the live price while
// the market is open.
//   DeskStockChartPanel { stock: page.stock; timeframe: page.chartTimeframe; bodyHeight: 470
//                         timeframeChanged: (tf) => page.chartTimeframe = tf }
DeskPanel {
    id: panel
    objectName: "deskStockChartPanel"

    property var stock: null
    property string symbol: stock ? stock.symbol : ""
    property string timeframe: "1D"
    property var timeframeChanged: null
    property real bodyHeight: 300

    readonly property bool candleStyle: styleWatch.value ? styleWatch.value.candle : false
    readonly property alias model: panelModel
    readonly property color lineColor: panelModel.lineTone === "gain" ? DeskPalette.gain
        : panelModel.lineTone === "loss" ? DeskPalette.loss : DeskPalette.blue

    title: "Price chart"
    padding: 12
    titleTrailing: DeskChangePill {
        objectName: "deskChartChange"
        visible: panelModel.change !== undefined && panelModel.change !== null
        compact: true
        value: panelModel.change === undefined ? null : panelModel.change
    }
    actions: [
        DeskSegmented {
            objectName: "deskChartTimeframes"
            dense: true
            values: ["1D", "1W", "1M", "6M", "1Y"]
            selected: panel.timeframe
            changeAction: value => panel.select(value)
        },
        Item { implicitWidth: 4; implicitHeight: 1 },
        DeskSegmented {
            objectName: "deskChartStyle"
            dense: true
            values: ["line", "candle"]
            selected: panel.candleStyle ? "candle" : "line"
            labelOf: value => value === "candle" ? "Candles" : "Line"
            changeAction: value => { if (styleWatch.value) styleWatch.value.candle = value === "candle" }
        }
    ]

    StockChartWatch { id: lineWatch; symbol: panel.symbol }
    CandleChartWatch { id: candleWatch; symbol: panel.symbol }
    StockWatch { id: stocksWatch }
    MarketSummaryStreamWatch { id: summaryWatch }
    ChartStyleWatch { id: styleWatch }

    DeskStockChartPanelModel {
        id: panelModel
        symbol: panel.symbol
        timeframe: panel.timeframe
        chart: lineWatch.value
        candle: candleWatch.value
        stocks: stocksWatch.value
        summary: summaryWatch.value
        candleStyle: panel.candleStyle
        dayChange: panel.stock ? panel.stock.change : null
        dayChangePercent: panel.stock ? panel.stock.changePercent : null
        // A data set on another timeframe comes back after the frame.
        onChanged: Qt.callLater(() => { if (panel && panelModel) panelModel.follow() })
    }

    function select(value) {
        if (value === panel.timeframe)
            return
        if (typeof panel.timeframeChanged === "function")
            panel.timeframeChanged(value)
        panelModel.select(value)
    }

    ChartCrossfade {
        id: fade
        objectName: "deskChartFade"
        implicitHeight: panel.bodyHeight
        height: panel.bodyHeight
        duration: 220
        key: (panel.candleStyle ? "c" : "l") + "_" + panel.timeframe
        sourceComponent: panel.candleStyle ? candleBody : lineBody
    }

    component ChartLoading: Item {
        DeskInlineSpinner {
            objectName: "deskChartLoading"
            anchors.centerIn: parent
            width: 22
            height: 22
            strokeWidth: 2
        }
    }

    Component {
        id: lineBody
        Item {
            width: fade.width
            height: panel.bodyHeight
            readonly property string view: panelModel.lineView
            ChartLoading { anchors.fill: parent; visible: parent.view === "loading" }
            DeskError {
                objectName: "deskChartError"
                anchors.centerIn: parent
                visible: parent.view === "error"
                compact: true
                retryAction: () => { if (lineWatch.value) lineWatch.value.refreshData() }
            }
            DeskEmpty {
                objectName: "deskChartEmpty"
                anchors.centerIn: parent
                visible: parent.view === "empty"
                compact: true
                icon: "chart-line"
                title: "No chart data"
            }
            DeskStockLineChart {
                objectName: "deskStockLineChart"
                anchors.fill: parent
                visible: parent.view === "data"
                points: lineWatch.value ? lineWatch.value.points : []
                labels: lineWatch.value ? lineWatch.value.labels : []
                timeframe: panel.timeframe
                subject: panel.symbol + " price, " + panel.timeframe
                lineColor: panel.lineColor
                previousClose: panel.stock && panel.stock.previousClose > 0 ? panel.stock.previousClose : 0
                dark: DeskPalette.isDark
            }
        }
    }

    Component {
        id: candleBody
        Item {
            width: fade.width
            height: panel.bodyHeight
            readonly property string view: panelModel.candleView
            ChartLoading { anchors.fill: parent; visible: parent.view === "loading" }
            DeskError {
                objectName: "deskChartError"
                anchors.centerIn: parent
                visible: parent.view === "error"
                compact: true
                retryAction: () => { if (candleWatch.value) candleWatch.value.refresh() }
            }
            DeskEmpty {
                objectName: "deskChartEmpty"
                anchors.centerIn: parent
                visible: parent.view === "empty"
                compact: true
                icon: "candlestick-chart"
                title: "No chart data"
            }
            Loader {
                anchors.fill: parent
                active: parent.view === "data"
                // A fresh chart for each candle timeframe.
                sourceComponent: candleWatch.value ? candleChart : null
                property string chartKey: "desk_candle_" + panel.symbol + "_" + (candleWatch.value ? candleWatch.value.timeframe : "")
                onChartKeyChanged: if (active) { active = false; active = Qt.binding(() => parent.view === "data") }
            }
        }
    }

    Component {
        id: candleChart
        CandleChart {
            objectName: "deskCandleChart"
            width: fade.width
            notifier: candleWatch.value
            chartHeight: Math.max(80, panel.bodyHeight - 38)
            initialVisible: 120
            showControls: true
        }
    }
}
