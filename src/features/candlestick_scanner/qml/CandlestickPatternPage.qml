import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Market
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.CandlestickScanner

// The candlestick scanner, pushed as a plain page: the day's patterns across
// the market, one pattern's scan, or one stock's pattern history. Both
// layouts read the one notifier; the live refresh runs under either.
Page {
    id: page
    objectName: "candlestickPatternPage"
    background: Rectangle { color: AppColors.background }

    readonly property var notifier: candles.value
    readonly property bool marketOpen: market.value ? market.value.isOpen : false

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    CandlestickPatternWatch { id: candles }
    MarketSummaryStreamWatch { id: market }
    AppRouterWatch { id: router }

    LiveRefreshMixin {
        liveEnabled: page.notifier ? page.notifier.isLive : false
        refresh: () => page.notifier.loadToday(true)
    }

    // The push's task, which ends when the stock's page has gone.
    function openStock(symbol) {
        if (router.value)
            return router.value.pushLocation(RouteLocations.stockDetail(symbol))
        return null
    }

    Loader {
        id: phoneLoader
        anchors.fill: parent
        active: !page.DesktopLayout.isActive
        sourceComponent: CandlePhone {
            notifier: page.notifier
            marketOpen: page.marketOpen
            openStockAction: symbol => page.openStock(symbol)
            onSelectionClick: page.selectionClick()
            onLightImpact: page.lightImpact()
            onMediumImpact: page.mediumImpact()
        }
    }
    Loader {
        id: deskLoader
        anchors.fill: parent
        active: page.DesktopLayout.isActive
        sourceComponent: CandleDesk {
            notifier: page.notifier
            marketOpen: page.marketOpen
            openStockAction: symbol => page.openStock(symbol)
        }
    }
}
