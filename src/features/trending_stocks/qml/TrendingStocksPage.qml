import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// "/trending-stocks": the most active stocks over a window of trading days.
// Until the desktop trending page exists, the desktop frame shows the mobile
// layout, centred at a phone's width.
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

    Rectangle {
        anchors.fill: parent
        visible: trendingPage.desk
        color: AppColors.background
    }
    Loader {
        objectName: "trendingPhoneLoader"
        anchors.horizontalCenter: parent.horizontalCenter
        width: trendingPage.desk ? Math.min(parent.width, 640) : parent.width
        height: parent.height
        active: trendingPage.notifier !== null
        sourceComponent: TrendingPhone { page: trendingPage; notifier: trendingPage.notifier }
    }
}
