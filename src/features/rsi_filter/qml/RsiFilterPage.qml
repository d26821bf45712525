import QtQuick
import QtQuick.Controls
import Tessaron.Chart
import Tessaron.DeskFrame
import Tessaron.Market
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.Theme
import Tessaron.RsiFilter

// "/rsi-filter": stocks by their RSI zone, range, crossing or divergence,
// live while the market is open. Both layouts read the one notifier; the
// live refresh runs under either.
Page {
    id: rsiPage
    objectName: "rsiFilterPage"
    background: Rectangle { color: AppColors.background }

    readonly property var rsi: rsiWatch.value
    readonly property bool marketOpen: market.value ? market.value.isOpen : false

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    RsiFilterWatch { id: rsiWatch }
    MarketSummaryStreamWatch { id: market }
    AppRouterWatch { id: router }

    LiveRefreshMixin {
        id: liveRefresh
        liveEnabled: rsiPage.rsi ? rsiPage.rsi.isLive : false
        refresh: () => rsiPage.rsi.scanQuietly()
    }

    function openStock(symbol) {
        if (router.value)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function openChart(symbol) {
        if (router.value && rsi)
            router.value.pushLocation("/indicator-chart?symbol=" + encodeURIComponent(symbol),
                                      IndicatorChartConfigs.rsi(rsi.period, rsi.zoneKey === null ? "" : rsi.zoneKey))
    }
    // Live and timeframe choices: the setter scans, then the refresh follows the new mode.
    function chooseLive() {
        const done = rsi.setLive()
        liveRefresh.syncLiveRefresh()
        return done
    }
    function chooseTimeframe(timeframe) {
        const done = rsi.setTimeframeExplicit(timeframe)
        liveRefresh.syncLiveRefresh()
        return done
    }

    Loader {
        objectName: "rsiLayout"
        anchors.fill: parent
        active: rsiPage.rsi !== null
        sourceComponent: rsiPage.DesktopLayout.isActive ? desk : phone
    }

    Component {
        id: desk
        RsiFilterDesk { page: rsiPage; rsi: rsiPage.rsi }
    }
    Component {
        id: phone
        RsiFilterPhone { page: rsiPage; rsi: rsiPage.rsi }
    }
}
