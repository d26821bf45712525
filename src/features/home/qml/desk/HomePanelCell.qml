import QtQuick

// One cell of the dashboard grid: the panel its name picks, filling the cell.
Loader {
    id: cell

    property string panel
    property int limit: 0
    property int columns: 0
    property var openLocation: location => {}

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
        default: return moversPanel
        }
    }

    Component { id: indexPanel; HomeIndexChartPanel { openLocation: cell.openLocation } }
    Component { id: pulsePanel; HomeMarketPulsePanel { openLocation: cell.openLocation } }
    Component { id: portfolioPanel; HomePortfolioPanel { openLocation: cell.openLocation } }
    Component { id: watchlistPanel; HomeWatchlistPanel { openLocation: cell.openLocation } }
    Component { id: sectorsPanel; HomeSectorsPanel { openLocation: cell.openLocation } }
    Component { id: heatmapPanel; HomeHeatmapPanel { limit: cell.limit; openLocation: cell.openLocation } }
    Component { id: supplyDemandPanel; HomeSupplyDemandPanel { limit: cell.limit; openLocation: cell.openLocation } }
    Component { id: newsPanel; HomeNewsPanel { openLocation: cell.openLocation } }
    Component { id: moversPanel; HomeMoversLink { kind: cell.panel; openLocation: cell.openLocation } }
}
