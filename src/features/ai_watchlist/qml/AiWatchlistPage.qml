import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.AiWatchlist

// "/ai-watchlist": the best few stocks of a preset as the server scores them.
// In the desktop layout it hands over to the desktop watchlist page.
Item {
    id: aiPage
    objectName: "aiWatchlistPage"

    property var router: null

    readonly property var notifier: ai.value
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property bool desk: aiPage.DesktopLayout.isActive

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AiWatchlistWatch { id: ai }
    AppRouterWatch { id: appRouter }
    StockWatch { id: stockWatch }
    DeskScanPrices { id: livePrices; stocks: stockWatch.value ? stockWatch.value.stocks : null }

    // A pick's price and day's change in both layouts, in its row and its
    // detail alike: the live list's, which the desktop quick view shows too,
    // else the scan's own. A new function on each tick redraws its readers.
    readonly property var quoteOf: {
        livePrices.ltps
        return row => ({ ltp: livePrices.ltpOf(row.symbol ?? "", row.ltp ?? 0) ?? 0,
                         changePct: livePrices.changeOf(row.symbol ?? "", row.changePct ?? 0) ?? 0 })
    }
    WatchlistActions { id: pageActions; page: aiPage; surface: "/ai-watchlist" }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    // A re-scan that replaced the list on screen is felt; the first is not.
    Connections {
        target: aiPage.notifier
        function onRescanned() { aiPage.selectionClick() }
    }

    Loader {
        objectName: "aiWatchlistDeskLoader"
        anchors.fill: parent
        active: aiPage.desk
        sourceComponent: DeskAiWatchlistPage { notifier: aiPage.notifier; quoteOf: aiPage.quoteOf }
    }
    Loader {
        objectName: "aiWatchlistPhoneLoader"
        anchors.fill: parent
        active: !aiPage.desk && aiPage.notifier !== null
        sourceComponent: AiWatchlistPhone { page: aiPage; n: aiPage.notifier; actions: pageActions; quoteOf: aiPage.quoteOf }
    }
}
