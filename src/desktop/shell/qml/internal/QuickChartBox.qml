import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.Shell

// The quick view's chart box over a price-history notifier (items, loading,
// hasMore, loadingMore, loadMore): a ring while the first page loads, "No
// chart data" for an empty history, else the candles of the timeframe. A
// longer timeframe pages in older history until its span is covered.
DeskShape {
    id: box

    property var prices: null
    property string timeframe: "1D"

    readonly property bool loading: prices !== null && prices.loading
    readonly property int candleCount: chart.candleCount

    height: 210
    radius: 10
    color: DeskControls.neutralFill

    function fill() {
        if (prices !== null && chart.needsOlder && prices.hasMore && !prices.loading && !prices.loadingMore)
            prices.loadMore()
    }

    ProgressRing {
        objectName: "quickViewChartLoading"
        anchors.centerIn: parent
        width: 18
        height: 18
        strokeWidth: 2
        color: DeskPalette.textSecondary
        visible: box.loading && chart.candleCount === 0
    }

    AppText {
        objectName: "quickViewNoChart"
        anchors.centerIn: parent
        visible: !box.loading && chart.candleCount === 0
        text: "No chart data"
        style: DeskText.caption
    }

    DeskQuickViewChart {
        id: chart
        objectName: "quickViewChart"
        y: 6
        width: parent.width
        height: 196
        visible: candleCount > 0
        history: box.prices !== null ? box.prices.items : null
        timeframe: box.timeframe
        gainColor: DeskPalette.gain
        lossColor: DeskPalette.loss
        gridColor: DeskPalette.hairline
        onNeedsOlderChanged: box.fill()
    }

    Connections {
        target: box.prices
        ignoreUnknownSignals: true
        function onStateChanged() { box.fill() }
    }
}
