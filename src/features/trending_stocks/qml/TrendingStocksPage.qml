import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// "/trending-stocks": the most active stocks over a window of trading days.
// In the desktop layout it hands over to the desktop trending page.
Item {
    id: trendingPage
    objectName: "trendingStocksPage"

    property var router: null

    readonly property var notifier: trending.value
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property bool desk: trendingPage.DesktopLayout.isActive

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    TrendingWatch { id: trending }
    AppRouterWatch { id: appRouter }

    function openStock(symbol) {
        lightImpact()
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function openLearn() {
        selectionClick()
        return ScannerLearn.showScannerLearnSheet(trendingPage, TrendingWords.education())
    }

    // A reload that ends, well or not, is felt.
    Connections {
        target: trendingPage.notifier
        property bool wasReloading: false
        function onStateChanged() {
            const now = trendingPage.notifier.isReloading
            if (wasReloading && !now)
                trendingPage.lightImpact()
            wasReloading = now
        }
    }

    Loader {
        objectName: "trendingDeskLoader"
        anchors.fill: parent
        active: trendingPage.desk
        sourceComponent: DeskTrendingPage { notifier: trendingPage.notifier }
    }
    Loader {
        objectName: "trendingPhoneLoader"
        anchors.fill: parent
        active: !trendingPage.desk && trendingPage.notifier !== null
        sourceComponent: TrendingPhone { page: trendingPage; notifier: trendingPage.notifier }
    }
}
