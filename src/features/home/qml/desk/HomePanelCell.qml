import QtQuick

// One cell of the dashboard grid: the panel its name picks, filling the cell.
Loader {
    id: cell

    property string panel
    property int limit: 0
    property int columns: 0
    property var openLocation: location => {}
    property var router: null

    objectName: "homeCell_" + panel
    sourceComponent: {
        switch (panel) {
        case "index": return indexPanel
        case "pulse": return pulsePanel
        case "portfolio": return portfolioPanel
        case "watchlist": return watchlistPanel
        case "sectors": return sectorsPanel
        case "heatmap": return heatmapPanel
        case "supplyDemand": return supplyDemandPanel
        case "news": return newsPanel
        case "active": return activePanel
        default: return moversPanel
        }
    }

    Component { id: indexPanel; HomeIndexChartPanel { openLocation: cell.openLocation } }
    Component { id: pulsePanel; HomeMarketPulsePanel { openLocation: cell.openLocation } }
    Component { id: portfolioPanel; HomePortfolioPanel { count: cell.limit; router: cell.router; openLocation: cell.openLocation } }
    Component { id: watchlistPanel; HomeWatchlistPanel { openLocation: cell.openLocation } }
    Component { id: sectorsPanel; HomeSectorsPanel { openLocation: cell.openLocation } }
    Component { id: heatmapPanel; HomeHeatmapPanel { limit: cell.limit; openLocation: cell.openLocation } }
    Component { id: supplyDemandPanel; HomeSupplyDemandPanel { limit: cell.limit; openLocation: cell.openLocation } }
    Component { id: newsPanel; HomeNewsPanel { count: cell.limit; columns: cell.columns; router: cell.router; openLocation: cell.openLocation } }
    Component { id: activePanel; HomeMostActivePanel { limit: cell.limit; openLocation: cell.openLocation } }
    Component {
        id: moversPanel
        HomeMoversPanel { losers: cell.panel === "losers"; limit: cell.limit; openLocation: cell.openLocation }
    }
}
