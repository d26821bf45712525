import QtQuick
import Tessaron.StockDetail

// The technicals panels of one signal document on the grid; the column count
// follows the width the dashboard is given.
TechGrid {
    id: dashboard
    objectName: "techDashboard"

    property alias document: read.document
    // The header's price: the levels and moves are measured from it.
    property alias livePrice: read.livePrice
    property var refreshAction: null
    property var openSeasonality: null
    readonly property alias read: read

    DeskTechRead { id: read }

    columns: TechGridLayout.columns(width)
    // Read again for a new document too (its panels may differ).
    cells: { read.document; return read.cells(columns) }
    components: ({
        verdict: verdict, chart: chart, levels: levels, trend: trend, momentum: momentum, volume: volume,
        signals: signalsPanel, votes: votes, candle: candle, odds: odds, season: season
    })

    Component { id: verdict; DeskTechVerdict { read: dashboard.read.verdict; refreshAction: dashboard.refreshAction } }
    Component {
        id: chart
        DeskTechChartPanel { symbol: dashboard.document.symbol; levels: dashboard.read.chartLevels }
    }
    Component { id: levels; DeskTechLevelsPanel { read: dashboard.read.levels } }
    Component { id: trend; DeskTechTrendPanel { read: dashboard.read.trend } }
    Component { id: momentum; DeskTechMomentumPanel { read: dashboard.read.momentum } }
    Component { id: volume; DeskTechVolumePanel { read: dashboard.read.volume } }
    Component { id: signalsPanel; DeskTechSignalsPanel { read: dashboard.read.signalList } }
    Component { id: votes; DeskTechVotesPanel { rows: dashboard.read.votes } }
    Component { id: candle; DeskTechCandlePanel { read: dashboard.read.candle } }
    Component { id: odds; DeskTechOddsPanel { read: dashboard.read.odds } }
    Component {
        id: season
        DeskTechSeasonPanel { read: dashboard.read.season; openAction: dashboard.openSeasonality }
    }
}
