import QtQuick
import Tessaron.Desk
import Tessaron.Chart

// The quick view's chart box: the symbol's candle chart (60 bars, 196 high,
// no control row) on the neutral fill, at the timeframe of the switch above
// it. The chart shows its own loading, empty ("No chart data") and failed
// states.
DeskShape {
    id: box

    property string symbol
    property string timeframe: "1D"

    readonly property alias chart: chart

    height: 210
    radius: 10
    color: DeskControls.neutralFill

    CandleChart {
        id: chart
        objectName: "quickViewChart"
        y: 6
        width: parent.width
        chartHeight: 196
        initialVisible: 60
        // The pane scrolls with the wheel; dragging pans the chart.
        wheelZooms: false
        symbol: box.symbol.toUpperCase()
        emptyText: "No chart data"
        emptyStyle: DeskText.caption
    }

    Binding {
        when: chart.notifier !== null
        target: chart.notifier
        property: "timeframe"
        value: box.timeframe
        restoreMode: Binding.RestoreNone
    }
}
