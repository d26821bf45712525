import QtQuick
import Tessaron.Core
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Watchlist
import Tessaron.PushPermission

// "/watchlist": the selected watchlist's stocks at live prices. The phone
// table with the switcher below it, or the desktop page.
Item {
    id: watchPage
    objectName: "watchlistPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    // Asked before an alert is switched on: a function giving a promise of
    // true to go on; the notification permission's guard unless set.
    property var permissionGuard: (context, path) => permission.requireFor(context, path)

    NotificationPermissionHost { id: permission; page: watchPage }

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AppRouterWatch { id: appRouter }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    // The picked stock, or undefined.
    function pickStock() {
        return activeRouter ? activeRouter.pushLocation("/select-stock") : Promise.resolve(undefined)
    }
    function allowAlert(enabled, type) {
        if (!enabled || type === "none" || typeof permissionGuard !== "function")
            return Promise.resolve(true)
        return Tasks.promise(permissionGuard("watchlistAlerts", "/watchlist"))
    }
    // An item's alert saved, for either layout: the permission guard, then
    // the save. A promise of its error text, "" once stored; a refusal saves
    // nothing and answers "".
    function saveAlert(items, item, enabled, type, value) {
        return allowAlert(enabled, type).then(allowed => {
            if (!allowed)
                return ""
            return Tasks.promise(items.saveAlert(item.watchlistId, item.symbol, enabled, type, value))
                .then(error => error ?? "")
        })
    }

    Loader {
        objectName: "watchlistLayout"
        anchors.fill: parent
        sourceComponent: watchPage.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DesktopWatchlistPage { page: watchPage }
    }
    Component {
        id: phone
        WatchlistPhone { page: watchPage }
    }
}
