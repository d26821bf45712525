import QtQuick
import Tessaron.Core
import Tessaron.Market
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.StockDetail
import Tessaron.TargetAlerts
import Tessaron.Watchlist
import Tessaron.AiWatchlist
import Tessaron.SnackBar

// "/stock-detail?symbol=": one listed security. The page loads only its
// record; the live list's quote is laid over it so every tab follows the
// price. A window as wide as the desktop shows the desktop page instead, and
// crossing that width while open swaps the two.
Item {
    id: stockPage
    objectName: "stockDetailPage"

    property var router: null
    // The route's text unchanged: every tab gets this same symbol.
    property string symbol: ""
    // The shell's title for this page: the security it shows.
    readonly property string pageTitle: symbol.trim().toUpperCase()
    readonly property alias pageState: state
    // The ten tabs, in the phone's and the desktop's words.
    readonly property var tabLabels: ["Stock Information", "Technical Edge", "Market Depth", "Floor Sheet",
        "Broker Activity", "Price History", "Fundamentals", "Compare Stocks", "Dividends", "Company News"]
    // Haptics where the platform has them: the tabs' ticks (a refresh's
    // medium and light) reach the host here.
    signal mediumImpact()
    signal lightImpact()
    signal selectionClick()
    readonly property var deskTabLabels: ["Overview", "Technicals", "Market depth", "Floor sheet", "Brokers",
        "Price history", "Fundamentals", "Compare", "Dividends", "News"]

    // The target-alert sheet on this stock; true when the alerts feature
    // could open it.
    function openPriceAlert(name, symbol, price) {
        if (!priceAlertHost.quick)
            return false
        priceAlertHost.open(name, symbol, price)
        return true
    }
    TargetAlertQuickAddHost { id: priceAlertHost; page: stockPage }

    StockDetailWatch { id: detailWatch; symbol: stockPage.symbol }
    StockWatch { id: listWatch }
    AppRouterWatch { id: routerWatch }
    StockPageState {
        id: state
        symbol: stockPage.symbol
        detail: detailWatch.value
        list: listWatch.value
        // Once per page, in either layout.
        Component.onCompleted: Qt.callLater(recordVisit)
    }

    readonly property var activeRouter: stockPage.router ? stockPage.router : routerWatch.value

    function openLocation(location) {
        if (stockPage.activeRouter)
            stockPage.activeRouter.pushLocation(location)
    }
    function openSeasonality() {
        stockPage.openLocation("/seasonality?symbol=" + encodeURIComponent(stockPage.symbol))
    }
    function goBack() {
        if (stockPage.activeRouter)
            stockPage.activeRouter.pop()
    }

    Loader {
        id: layout
        objectName: "stockPageLayout"
        anchors.fill: parent
        sourceComponent: stockPage.DesktopLayout.isActive ? desk : phone
    }

    Component {
        id: phone
        StockPagePhone { page: stockPage }
    }
    // The header's watchlist action: the stock in or out of the selected list.
    WatchlistItemsWatch { id: watchlistItems }
    readonly property bool inWatchlist: watchlistItems.value !== null
        && watchlistItems.value.symbols.indexOf(stockPage.symbol.toUpperCase()) >= 0
    // The shared watchlist actions add or remove it and say how it went.
    WatchlistActions { id: watchlistActions; page: stockPage; surface: "/stock-detail" }
    function toggleWatchlist(name, symbol) {
        watchlistActions.toggleWatchlist(name ?? "", symbol)
    }

    Component {
        id: desk
        DesktopStockDetailPage {
            page: stockPage
            watchlistAction: (name, symbol) => stockPage.toggleWatchlist(name, symbol)
            watchlistSaved: stockPage.inWatchlist
        }
    }
}
