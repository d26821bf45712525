import QtQuick
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.StockDetail

// "Price": three months of daily candles with the telling levels drawn
// across. Its retry reloads only the candles, never the signal document.
DeskPanel {
    id: panel
    objectName: "techChart"

    property string symbol
    // techChartLevels of the document: {price, label, colour role}.
    property var levels: []

    readonly property var series: seriesWatch.value
    readonly property bool loading: series !== null && series.loading && feed.count === 0
    readonly property bool failed: series !== null && !series.loading && series.error.length > 0 && feed.count === 0

    title: "Price"
    titleTrailing: TechTitleNote { text: "3M" }
    expand: true

    TechColours { id: colours }
    FeatureChartSeriesWatch { id: seriesWatch }
    // An empty symbol names no series.
    Binding { target: seriesWatch; property: "symbol"; value: panel.symbol; when: panel.symbol.length > 0; restoreMode: Binding.RestoreNone }
    TechChartFeed {
        id: feed
        symbol: panel.symbol
        source: panel.series
        chart: chartLoader.item ? chartLoader.item.plot : null
    }

    // The states are made only while they show: the candles of a cached
    // series are the usual first frame.
    Item {
        Loader {
            objectName: "techChartLoading"
            anchors.fill: parent
            active: panel.loading || (panel.series === null && feed.count === 0)
            visible: active
            sourceComponent: DeskSkeleton { radius: 8 }
        }
        Loader {
            objectName: "techChartError"
            anchors.fill: parent
            active: panel.failed
            visible: active
            sourceComponent: DeskError {
                compact: true
                message: ""
                retryAction: () => panel.series.refresh()
            }
        }
        Loader {
            objectName: "techChartEmpty"
            anchors.fill: parent
            active: !panel.loading && !panel.failed && panel.series !== null && feed.count < 2
            visible: active
            sourceComponent: DeskEmpty {
                compact: true
                icon: "bar-chart-2"
                title: "No chart data"
            }
        }
        Loader {
            id: chartLoader
            objectName: "techChartPlot"
            anchors.fill: parent
            // A different number of candles starts a fresh chart.
            property string key: "tech_chart_" + panel.symbol + "_" + feed.count
            onKeyChanged: { active = false; active = Qt.binding(() => feed.count >= 2) }
            active: feed.count >= 2
            sourceComponent: CandleChart {
                chartHeight: chartLoader.height
                initialVisible: Math.max(2, feed.count)
                showControls: false
                overlay: TechLevelsOverlay {
                    font: DeskText.caption.weight(600).size(10.5).font
                    levels: panel.levels.map(level => ({
                        price: level.price, label: level.label, colour: colours.of(level.colour)
                    }))
                }
            }
        }
    }
}
