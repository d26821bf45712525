import QtQuick

// One cell of the dashboard grid: the panel its name picks, filling the cell.
// Each panel's file loads by address as its cell first becomes active: a
// panel still below the view costs nothing at start, not even its compiling.
Loader {
    id: cell

    property string panel
    property int limit: 0
    property int columns: 0
    // How much of the cell, from its top, the window shows: a table there
    // makes only the rows above the window's edge.
    property real shownHeight: height
    property var openLocation: location => {}
    property var router: null

    objectName: "homeCell_" + panel

    Component.onCompleted: {
        const opens = { openLocation: Qt.binding(() => cell.openLocation) }
        const limited = { limit: Qt.binding(() => cell.limit), openLocation: opens.openLocation }
        const tabled = { limit: limited.limit, shownHeight: Qt.binding(() => cell.shownHeight),
                         openLocation: opens.openLocation }
        switch (panel) {
        case "index": setSource("HomeIndexChartPanel.qml", opens); break
        case "pulse": setSource("HomeMarketPulsePanel.qml", opens); break
        case "watchlist": setSource("HomeWatchlistPanel.qml", opens); break
        case "sectors": setSource("HomeSectorsPanel.qml", opens); break
        case "heatmap": setSource("HomeHeatmapPanel.qml", limited); break
        case "supplyDemand": setSource("HomeSupplyDemandPanel.qml", limited); break
        case "active": setSource("HomeMostActivePanel.qml", tabled); break
        case "portfolio":
            setSource("HomePortfolioPanel.qml", {
                count: Qt.binding(() => cell.limit),
                router: Qt.binding(() => cell.router),
                openLocation: opens.openLocation
            })
            break
        case "news":
            setSource("HomeNewsPanel.qml", {
                count: Qt.binding(() => cell.limit),
                columns: Qt.binding(() => cell.columns),
                router: Qt.binding(() => cell.router),
                openLocation: opens.openLocation
            })
            break
        default:
            setSource("HomeMoversPanel.qml", {
                losers: Qt.binding(() => cell.panel === "losers"),
                limit: tabled.limit,
                shownHeight: tabled.shownHeight,
                openLocation: opens.openLocation
            })
        }
    }
}
