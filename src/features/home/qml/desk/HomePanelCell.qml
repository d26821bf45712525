import QtQuick

// One cell of the dashboard grid: the panel its name picks, filling the cell.
// Each panel's file loads by address as its cell first becomes active: a
// panel still below the view costs nothing at start, not even its compiling.
Loader {
    id: cell

    property string panel
    property int limit: 0
    property int columns: 0
    property var openLocation: location => {}
    property var router: null

    objectName: "homeCell_" + panel

    Component.onCompleted: {
        const opens = { openLocation: Qt.binding(() => cell.openLocation) }
        const limited = { limit: Qt.binding(() => cell.limit), openLocation: opens.openLocation }
        switch (panel) {
        case "index": setSource("HomeIndexChartPanel.qml", opens); break
        case "pulse": setSource("HomeMarketPulsePanel.qml", opens); break
        case "watchlist": setSource("HomeWatchlistPanel.qml", opens); break
        case "sectors": setSource("HomeSectorsPanel.qml", opens); break
        case "heatmap": setSource("HomeHeatmapPanel.qml", limited); break
        case "supplyDemand": setSource("HomeSupplyDemandPanel.qml", limited); break
        case "active": setSource("HomeMostActivePanel.qml", limited); break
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
                limit: limited.limit,
                openLocation: opens.openLocation
            })
        }
    }
}
