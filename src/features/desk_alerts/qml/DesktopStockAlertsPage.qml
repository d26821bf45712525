import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Market
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Watchlist
import Tessaron.DeskAlerts

// The desktop stock alerts: every alert set on a watchlist stock, with the
// live price and how far each condition is from firing; search, status
// filter, switch, edit, remove and new alerts. Alerts switched off here stay
// listed as "Off" while the page is open (the server lists only those on).
DeskToolLayout {
    id: page
    objectName: "desktopStockAlertsPage"

    // () => promise of whether alerts may be switched on now.
    property var canNotify: () => Promise.resolve(true)
    readonly property var alerts: alertsWatch.value
    readonly property bool failed: alerts !== null && !rows.hasList && alerts.error !== "" && !alerts.loading
    readonly property bool reloading: alerts !== null && rows.hasList && alerts.loading
    readonly property real tableWidth: Math.max(0, width - 264 - 40)
    readonly property int wide: tableWidth >= 1100 ? 24 : 0
    property point lastPointer: Qt.point(0, 0)
    readonly property alias rows: rows

    StockAlertsWatch { id: alertsWatch }
    StockWatch { id: stocksWatch }
    AppRouterWatch { id: router }
    DeskStockAlertRows {
        id: rows
        source: page.alerts
        stocks: stocksWatch.value
    }
    DeskPriceAlertDialog { id: priceDialog; host: page }

    onFailedChanged: if (failed) DeskAlertKit.logError("Error loading stock alerts", alerts.error)

    function refresh() {
        if (alerts)
            alerts.refresh()
    }
    function showError(message) {
        if (message !== "" && page.visible)
            SnackBar.showErrorSnackBar(page, message)
    }
    function clearFilters() {
        rows.clearFilters()
        search.clear()
    }
    function newAlert() {
        priceDialog.open(result => {
            if (!result.stock || result.type === "none")
                return undefined
            return Tasks.promise(page.canNotify()).then(ok => {
                if (!ok)
                    return undefined
                const symbol = result.stock.symbol
                return Tasks.rejectOnError(alertsWatch.value.addAlert(symbol, DeskAlertKit.stockName(result.stock),
                                                               result.type, result.value)).then(() => {
                    rows.forgetSymbol(symbol)
                    if (page.visible)
                        SnackBar.showSuccessSnackBar(page, "Alert set for " + symbol)
                })
            })
        }, null)
    }
    function edit(row) {
        const key = row.key, symbol = row.symbol, watchlistId = row.watchlistId
        priceDialog.open(result => {
            const save = () => Tasks.rejectOnError(alertsWatch.value.saveAlert(watchlistId, symbol, result.enabled, result.type,
                                                                        result.value === null ? NaN : result.value)).then(() => {
                if (!page.visible)
                    return
                rows.forget(key)
                SnackBar.showSuccessSnackBar(page, (result.enabled ? "Alert saved for " : "Alert removed for ") + symbol)
            })
            if (!result.enabled || result.type === "none")
                return save()
            return Tasks.promise(page.canNotify()).then(ok => ok ? save() : undefined)
        }, row.item)
    }
    function toggle(row, on) {
        const key = row.key, symbol = row.symbol, watchlistId = row.watchlistId
        const type = row.alertType, value = row.value === null || row.value === undefined ? NaN : row.value
        const go = () => {
            rows.markPending(key, on)
            if (!on)
                rows.keepOff(key)
            alertsWatch.value.saveAlert(watchlistId, symbol, on, type, value).then(error => {
                const failedNow = (error ?? "") !== ""
                if (!failedNow && on)
                    rows.forget(key)
                if (failedNow && !on)
                    rows.forget(key)
                if (failedNow)
                    page.showError(error)
                rows.clearPending(key)
            })
        }
        if (!on)
            return go()
        Tasks.promise(page.canNotify()).then(ok => { if (ok && page.visible) go() })
    }
    function remove(row) {
        const key = row.key, symbol = row.symbol, watchlistId = row.watchlistId, on = row.enabled
        DeskDialogs.showDeskConfirm(page, "Remove", "Remove the alert for " + symbol + "? It stays on your watchlist.",
                                    "Remove alert", { destructive: true }).then(yes => {
            if (yes !== true || !page.visible)
                return
            if (!on) {
                rows.forget(key)
                return
            }
            alertsWatch.value.removeAlertOf(watchlistId, symbol).then(error => {
                if ((error ?? "") !== "")
                    page.showError(error)
                else
                    rows.forget(key)
            })
        })
    }
    function menu(row) {
        const r = row
        DeskDialogs.showDeskContextMenu(page, [
            { label: "Edit alert", icon: "pencil", action: () => page.edit(r) },
            { label: "Open " + r.symbol, icon: "external-link", action: () => { if (router.value) router.value.pushLocation("/stock-detail?symbol=" + encodeURIComponent(r.symbol)) } },
            { label: r.enabled ? "Turn off" : "Turn on", icon: r.enabled ? "bell-off" : "bell", action: () => page.toggle(r, !r.enabled) },
            null,
            { label: "Remove alert", icon: "trash-2", destructive: true, action: () => page.remove(r) }
        ], page.lastPointer)
    }

    title: "Stock Alerts"
    icon: DeskToolIcon { icon: "bell" }
    trailing: DeskMarketFreshness { }
    focus: true

    Shortcut { sequences: ["Ctrl+N", "Meta+N"]; enabled: page.visible; autoRepeat: true; onActivated: page.newAlert() }
    Shortcut { sequences: ["Ctrl+F", "Meta+F"]; enabled: page.visible; autoRepeat: true; onActivated: search.focusField() }

    actions: [
        DeskToolbarSearch {
            id: search
            objectName: "deskStockAlertsSearch"
            changeAction: text => rows.query = text
        },
        DeskIconButton {
            objectName: "deskStockAlertsRefresh"
            icon: "refresh-cw"
            tooltip: "Refresh"
            boxSize: 32
            iconSize: 17
            pressAction: () => page.refresh()
        },
        DeskButton {
            objectName: "deskStockAlertsNew"
            label: "New alert"
            icon: "plus"
            primary: true
            compact: true
            pressAction: () => page.newAlert()
        }
    ]
    side: [
        DeskAlertsSidePane {
            kind: "price"
            counts: rows.counts
            status: rows.status
            statusAction: s => rows.status = s
        }
    ]
    body: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.topMargin: 16
            anchors.rightMargin: 20
            anchors.bottomMargin: 20
            spacing: 0

            DeskResultsHeader {
                objectName: "deskStockAlertsHeader"
                Layout.fillWidth: true
                // Over the loading rows and the results only: the error and
                // empty views stand alone in their box.
                visible: !page.failed && (!rows.hasList || rows.total > 0)
                title: !rows.hasList ? "Alerts"
                     : rows.shown !== rows.total ? rows.shown + " of " + rows.total + " alerts"
                     : rows.total + (rows.total === 1 ? " alert" : " alerts")
                actions: [
                    DeskLinkButton {
                        visible: rows.hasList && rows.shown !== rows.total
                        label: "Show all"
                        clickAction: () => page.clearFilters()
                    }
                ]
            }
            DeskTableBox {
                Layout.fillWidth: true
                Layout.fillHeight: true

                DeskSkeletonRows {
                    objectName: "deskStockAlertsLoading"
                    x: 12
                    width: parent.width - 24
                    visible: !rows.hasList && !page.failed
                    count: 8
                    rowHeight: 44
                }
                DeskError {
                    objectName: "deskStockAlertsError"
                    anchors.centerIn: parent
                    visible: page.failed
                    retryAction: () => page.refresh()
                }
                DeskEmpty {
                    objectName: "deskStockAlertsEmpty"
                    anchors.centerIn: parent
                    visible: rows.hasList && rows.total === 0
                    icon: "bell"
                    title: "No alerts"
                    actionLabel: "New alert"
                    action: () => page.newAlert()
                }
                DeskReloadBar {
                    width: parent.width
                    active: page.reloading
                }
                DeskStockAlertsTable {
                    id: table
                    anchors.fill: parent
                    anchors.topMargin: 2
                    visible: rows.hasList && rows.total > 0
                    page: page
                    rowsModel: rows.rows
                }
            }
        }
    }
}
