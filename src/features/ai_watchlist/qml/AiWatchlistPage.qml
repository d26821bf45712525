import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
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
        sourceComponent: DeskAiWatchlistPage { notifier: aiPage.notifier }
    }
    Loader {
        objectName: "aiWatchlistPhoneLoader"
        anchors.fill: parent
        active: !aiPage.desk && aiPage.notifier !== null
        sourceComponent: AiWatchlistPhone { page: aiPage; n: aiPage.notifier; actions: pageActions }
    }
}
