import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.ScannerKit
import Tessaron.PushPermission
import Tessaron.TargetAlerts
import Tessaron.AiWatchlist

// A screen's watchlist and price-alert actions for one stock: the star's
// toggle, and the alert sheet prefilled 5 % above the last price. Snack bars
// show only while the screen that asked is still shown.
Item {
    id: actions
    objectName: "watchlistActions"

    property Item page: parent
    property string surface: "/ai-watchlist"
    readonly property var core: watch.value
    readonly property var savedSymbols: core ? core.savedSymbols : []

    signal lightImpact()
    signal selectionClick()

    AiWatchlistActionsWatch { id: watch }
    TargetAlertWatch { id: alerts }
    NotificationPermissionHost { id: permission; page: actions.page }

    function watchlistHasSymbol(symbol) {
        return savedSymbols.indexOf(String(symbol).toUpperCase()) >= 0
    }
    function report(outcome) {
        if (!outcome || !page || !page.visible)
            return
        if (outcome.haptic === "success")
            PremiumHaptics.success()
        else if (outcome.haptic === "light")
            lightImpact()
        if (outcome.tone === "success")
            SnackBar.showSuccessSnackBar(page, outcome.message)
        else if (outcome.tone === "neutral")
            SnackBar.showSnackBar(page, outcome.message)
        else if (outcome.tone === "error")
            SnackBar.showErrorSnackBar(page, outcome.message)
    }
    // Settles with {done, tone, message, haptic} once the watchlist has answered.
    function toggleWatchlist(displayName, symbol) {
        if (!core)
            return Promise.resolve(null)
        return Tasks.promise(core.toggleWatchlist(displayName ?? "", symbol)).then(outcome => {
            actions.report(outcome)
            return outcome
        })
    }

    property var sheetStock: null
    property var sheetPrices: []
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; maxHeightRatio: 0.75 }
    }
    Component {
        id: sheetBody
        AddTargetAlertSheet {
            initialStock: actions.sheetStock
            initialPrices: actions.sheetPrices
            onSave: (symbol, name, type, prices) => actions.saveAlert(symbol, name, type, prices)
        }
    }
    // Settles once the alert sheet has closed.
    function openPriceAlertSheet(displayName, symbol, lastPrice) {
        if (!core)
            return Promise.resolve()
        selectionClick()
        sheetStock = core.alertStock(displayName ?? "", symbol, lastPrice)
        sheetPrices = core.alertPrefill(lastPrice)
        return sheetHost.createObject(actions.page).presentWith(sheetBody)
    }
    // Refused permission saves nothing and says nothing; a failed save stays in the sheet.
    function saveAlert(symbol, name, type, prices) {
        return permission.requireFor("targetAlerts", actions.surface).then(allowed => {
            if (!allowed || !alerts.value)
                return undefined
            return Tasks.rejectOnError(alerts.value.add(symbol, name, type, prices)).then(() => {
                if (actions.page && actions.page.visible)
                    SnackBar.showSuccessSnackBar(actions.page, "Alert set for " + symbol)
            })
        })
    }
}
