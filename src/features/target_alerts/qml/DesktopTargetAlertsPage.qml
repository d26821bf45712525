import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Market
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.PushPermission
import Tessaron.DeskAlerts
import Tessaron.TargetAlerts

// The desktop target alerts: one row per target or stop-loss alert with its
// levels, the live price, the next level and the distance to it; search,
// status filter, switch, edit levels, delete and new alerts.
DeskToolLayout {
    id: page
    objectName: "desktopTargetAlertsPage"

    // (path) => promise of whether alerts may be switched on now.
    property var permissionGuard: path => permission.requireFor("targetAlerts", path)
    readonly property var alerts: watch.value
    readonly property bool failed: alerts !== null && !rows.hasList && alerts.error !== "" && !alerts.loading
    readonly property bool reloading: alerts !== null && rows.hasList && alerts.loading
    property point lastPointer: Qt.point(0, 0)
    readonly property alias rows: rows

    TargetAlertWatch { id: watch }
    StockWatch { id: stocksWatch }
    AppRouterWatch { id: router }
    NotificationPermissionHost { id: permission; page: page }
    DeskTargetAlertRows {
        id: rows
        source: page.alerts
        stocks: stocksWatch.value
    }
    DeskTargetAlertDialog { id: targetDialog; host: page }

    onFailedChanged: if (failed) DeskAlertKit.logError("Error loading target alerts", alerts.error)

    function canNotify() {
        return Tasks.promise(permissionGuard("/target-alerts"))
    }
    function refresh() {
        if (alerts)
            alerts.refresh()
    }
    function showError(message) {
        if ((message ?? "") !== "" && page.visible)
            SnackBar.showErrorSnackBar(page, message)
    }
    function clearFilters() {
        rows.clearFilters()
        search.clear()
    }
    function newAlert() {
        targetDialog.open((symbol, name, type, prices) => page.canNotify().then(ok => {
            if (!ok)
                return undefined
            return Tasks.rejectOnError(watch.value.add(symbol, name, type, prices)).then(() => {
                if (page.visible)
                    SnackBar.showSuccessSnackBar(page, "Alert set for " + symbol)
            })
        }), null)
    }
    function edit(row) {
        const id = row.id, symbol = row.symbol
        targetDialog.open((shownSymbol, name, type, prices) => page.canNotify().then(ok => {
            if (!ok)
                return undefined
            return Tasks.rejectOnError(watch.value.updateLevels(id, prices)).then(() => {
                if (page.visible)
                    SnackBar.showSuccessSnackBar(page, "Alert saved for " + symbol)
            })
        }), row.alert)
    }
    function toggle(row, on) {
        const id = row.id
        const go = () => {
            rows.markPending(id, on)
            watch.value.toggle(id, on).then(error => {
                page.showError(error)
                rows.clearPending(id)
            })
        }
        if (!on)
            return go()
        page.canNotify().then(ok => { if (ok && page.visible) go() })
    }
    function remove(row) {
        const id = row.id
        DeskDialogs.showDeskConfirm(page, "Delete", "Remove the " + row.typeWord.toLowerCase() + " alert for " + row.symbol + "?",
                                    "Delete alert", { destructive: true }).then(yes => {
            if (yes === true && page.visible)
                watch.value.remove(id).then(error => page.showError(error))
        })
    }
    function menu(row) {
        const r = row
        DeskDialogs.showDeskContextMenu(page, [
            { label: "Edit levels", icon: "pencil", action: () => page.edit(r) },
            { label: "Open " + r.symbol, icon: "external-link", action: () => { if (router.value) router.value.pushLocation("/stock-detail?symbol=" + encodeURIComponent(r.symbol)) } },
            { label: r.enabled ? "Turn off" : "Turn on", icon: r.enabled ? "bell-off" : "bell", action: () => page.toggle(r, !r.enabled) },
            null,
            { label: "Delete alert", icon: "trash-2", destructive: true, action: () => page.remove(r) }
        ], page.lastPointer)
    }

    title: "Target Alerts"
    icon: DeskToolIcon { icon: "target" }
    trailing: DeskMarketFreshness { }
    focus: true

    Shortcut { sequences: ["Ctrl+N", "Meta+N"]; enabled: page.visible; autoRepeat: true; onActivated: page.newAlert() }
    Shortcut { sequences: ["Ctrl+F", "Meta+F"]; enabled: page.visible; autoRepeat: true; onActivated: search.focusField() }

    actions: [
        DeskToolbarSearch {
            id: search
            objectName: "deskTargetAlertsSearch"
            changeAction: text => rows.query = text
        },
        DeskIconButton {
            objectName: "deskAlertsRefresh"
            icon: "refresh-cw"
            tooltip: "Refresh"
            boxSize: 32
            iconSize: 17
            pressAction: () => page.refresh()
        },
        DeskButton {
            objectName: "deskAddAlert"
            label: "New alert"
            icon: "plus"
            primary: true
            compact: true
            pressAction: () => page.newAlert()
        }
    ]
    side: [
        DeskAlertsSidePane {
            kind: "target"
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
                objectName: "deskTargetAlertsHeader"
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
                    objectName: "deskAlertsLoading"
                    x: 12
                    width: parent.width - 24
                    visible: !rows.hasList && !page.failed
                    count: 8
                    rowHeight: 44
                }
                DeskError {
                    objectName: "deskAlertsError"
                    anchors.centerIn: parent
                    visible: page.failed
                    retryAction: () => page.refresh()
                }
                DeskEmpty {
                    objectName: "deskAlertsEmpty"
                    anchors.centerIn: parent
                    visible: rows.hasList && rows.total === 0
                    icon: "target"
                    title: "No target alerts"
                    actionLabel: "New alert"
                    action: () => page.newAlert()
                }
                DeskReloadBar {
                    width: parent.width
                    active: page.reloading
                }
                DeskTargetAlertsTable {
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
