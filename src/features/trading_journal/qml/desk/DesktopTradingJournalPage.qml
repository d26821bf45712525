import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.BrokerFlow
import Tessaron.DeskAlerts
import Tessaron.TradingJournal

// "Smart Trade Journal" on the desktop: the user's plans in a table that adds
// columns as it widens, a status filter with counts, a search, the totals of
// all plans and, on wide pages, the selected plan's inspector (a dialog on
// narrow ones). Status changes and deletions are waited for: success is told
// only once stored, a failure shows its sentence.
DeskToolLayout {
    id: page
    objectName: "desktopTradingJournalPage"

    readonly property var journals: watch.value
    readonly property bool wide: width >= 1180
    readonly property bool refreshing: journals !== null && rows.hasList && journals.loading
    readonly property bool failed: journals !== null && !rows.hasList && journals.error !== "" && !journals.loading
    property string selectedId: ""
    readonly property string shownId: rows.ids.indexOf(selectedId) >= 0 ? selectedId : (rows.ids.length > 0 ? rows.ids[0] : "")
    property point lastPointer: Qt.point(0, 0)
    readonly property alias rows: rows
    readonly property var statusLabels: DeskJournalKit.statusLabels
    readonly property var statusIcons: ["file-pen-line", "play", "check-circle", "octagon-x"]
    readonly property var statusTones: [DeskPalette.neutral, DeskPalette.blue, DeskPalette.gain, DeskPalette.loss]

    TradingJournalWatch { id: watch }
    StockWatch { id: stocksWatch }
    AppRouterWatch { id: router }
    DeskRowClicks { id: clicks }
    DeskJournalRows {
        id: rows
        source: page.journals
        stocks: stocksWatch.value
    }
    Connections {
        target: page.journals
        function onStateChanged() { page.retryPending() }
    }
    Component.onCompleted: retryPending()

    // As on the phone page: every state that still holds a list.
    function retryPending() {
        if (journals && !journals.isEmpty)
            journals.retryPending()
    }
    function tone(name) {
        return name === "gain" ? DeskPalette.gain : name === "loss" ? DeskPalette.loss
             : name === "neutral" ? DeskPalette.neutral : name === "muted" ? DeskPalette.textMuted : DeskPalette.text
    }
    function refresh() {
        if (journals && !refreshing)
            journals.refresh()
    }
    function newPlan() {
        if (router.value)
            router.value.pushLocation("/trading-journal/edit", undefined)
    }
    function edit(id) {
        if (router.value)
            router.value.pushLocation("/trading-journal/edit", rows.planValue(id))
    }
    function openStock(symbol) {
        if (router.value)
            router.value.pushLocation("/stock-detail?symbol=" + encodeURIComponent(symbol))
    }
    function setStatus(id, status) {
        if (!journals)
            return
        journals.changeStatus(id, status).then(error => {
            if ((error ?? "") !== "" && page.visible)
                SnackBar.showErrorSnackBar(page, error)
        })
    }
    // A promise of whether the plan was deleted.
    function remove(id, symbol) {
        return DeskDialogs.showDeskConfirm(page, "Delete", "Delete the " + symbol + " plan and its price alerts?",
                                           "Delete plan", { destructive: true }).then(yes => {
            if (yes !== true || !page.visible || !page.journals)
                return false
            return Tasks.promise(page.journals.deletePlan(id)).then(error => {
                if (!page.visible)
                    return false
                if ((error ?? "") !== "") {
                    SnackBar.showErrorSnackBar(page, error)
                    return false
                }
                SnackBar.showSnackBar(page, "Journal deleted")
                if (page.selectedId === id)
                    page.selectedId = ""
                return true
            })
        })
    }
    function clearFilters() {
        rows.status = -1
        rows.query = ""
        search.clear()
    }
    function rowTap(row) {
        if (clicks.tap(row.id)) {
            edit(row.id)
            return
        }
        if (wide)
            selectedId = row.id
        else
            openDetail(row.id)
    }
    function menu(row) {
        if (wide)
            selectedId = row.id
        const id = row.id, symbol = row.symbol, status = row.status
        const entries = [
            { label: "Edit plan", icon: "pencil", action: () => page.edit(id) },
            { label: "Open " + symbol, icon: "external-link", action: () => page.openStock(symbol) },
            null
        ]
        for (let s = 0; s < 4; ++s) {
            if (s !== status) {
                const to = s
                entries.push({ label: "Mark as " + statusLabels[s].toLowerCase(), icon: statusIcons[s], action: () => page.setStatus(id, to) })
            }
        }
        entries.push(null, { label: "Delete plan", icon: "trash-2", destructive: true, action: () => page.remove(id, symbol) })
        DeskDialogs.showDeskContextMenu(page, entries, page.lastPointer)
    }
    property string dialogId: ""
    function openDetail(id) {
        dialogId = id
        DeskDialogs.showDeskSheetDialog(page, detailBody, { maxWidth: 460, heightFactor: 0.88, fixedHeight: true })
    }
    Component {
        id: detailBody
        Item {
            id: dialogBody
            property var dialog: null
            readonly property string planId: page.dialogId
            readonly property var plan: rows.total >= 0 ? rows.inspector(planId) : ({})
            JournalInspector {
                anchors.fill: parent
                visible: dialogBody.plan.id !== undefined
                plan: dialogBody.plan
                closeAction: () => dialogBody.dialog && dialogBody.dialog.close()
                editAction: () => { const id = dialogBody.planId; if (dialogBody.dialog) dialogBody.dialog.close(); page.edit(id) }
                openAction: () => page.openStock(dialogBody.plan.symbol)
                deleteAction: () => page.remove(dialogBody.planId, dialogBody.plan.symbol).then(done => {
                    if (done && dialogBody.dialog)
                        dialogBody.dialog.close()
                })
                statusAction: s => page.setStatus(dialogBody.planId, s)
            }
        }
    }

    title: "Smart Trade Journal"
    icon: DeskToolIcon { icon: "notebook-pen" }
    trailing: DeskMarketFreshness { }
    focus: true

    Shortcut { sequences: ["Ctrl+N", "Meta+N"]; enabled: page.visible; onActivated: page.newPlan() }
    Shortcut { sequences: ["Ctrl+F", "Meta+F"]; enabled: page.visible; onActivated: search.focusField() }
    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        gesturePolicy: TapHandler.DragThreshold
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onPressedChanged: if (pressed) page.lastPointer = page.mapToGlobal(point.position.x, point.position.y)
    }

    actions: [
        DeskToolbarSearch {
            id: search
            objectName: "deskJournalSearch"
            changeAction: text => rows.query = text
        },
        DeskIconButton {
            objectName: "deskJournalRefresh"
            icon: "refresh-cw"
            tooltip: "Refresh"
            boxSize: 32
            iconSize: 17
            pressAction: page.refreshing ? null : () => page.refresh()
        },
        DeskButton {
            objectName: "deskJournalNew"
            label: "New plan"
            icon: "plus"
            primary: true
            compact: true
            pressAction: () => page.newPlan()
        }
    ]
    side: [
        DeskPaneSection {
            title: "Status"
            DeskOptionList {
                objectName: "deskJournalStatusFilter"
                selected: rows.status
                changeAction: s => rows.status = s
                options: {
                    const counts = rows.hasList ? rows.counts : null
                    const list = [{ value: -1, label: "All plans", icon: "list", count: counts ? counts[0] : undefined }]
                    for (let s = 0; s < 4; ++s)
                        list.push({ value: s, label: page.statusLabels[s], icon: page.statusIcons[s], color: page.statusTones[s],
                                    count: counts ? counts[s + 1] : undefined })
                    return list
                }
            }
        }
    ]
    inspector: rows.hasList && rows.total > 0 ? inspectorComponent : null
    Component {
        id: inspectorComponent
        Item {
            DeskEmpty {
                anchors.centerIn: parent
                visible: page.shownId === ""
                compact: true
                icon: "notebook-pen"
                title: "No plan selected"
            }
            Loader {
                anchors.fill: parent
                active: page.shownId !== ""
                // A fresh inspector for another plan.
                property string key: page.shownId
                onKeyChanged: { active = false; active = page.shownId !== "" }
                sourceComponent: JournalInspector {
                    plan: rows.total >= 0 ? rows.inspector(page.shownId) : ({})
                    editAction: () => page.edit(page.shownId)
                    openAction: () => page.openStock(plan.symbol)
                    deleteAction: () => page.remove(page.shownId, plan.symbol)
                    statusAction: s => page.setStatus(page.shownId, s)
                }
            }
        }
    }
    body: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.topMargin: 16
            anchors.rightMargin: 20
            anchors.bottomMargin: 20
            spacing: 12

            DeskSummaryStrip {
                objectName: "deskJournalTotals"
                Layout.fillWidth: true
                visible: rows.hasList && rows.total > 0
                cells: [
                    { label: "Capital", value: rows.totals.capital ?? "", sub: rows.totals.capitalSub ?? "" },
                    { label: "Profit", value: rows.totals.profit ?? "", sub: rows.totals.profitSub ?? "",
                      valueColor: page.tone(rows.totals.profitTone), subColor: page.tone(rows.totals.profitTone) },
                    { label: "Avg R:R", value: rows.totals.ratio ?? "", valueColor: page.tone(rows.totals.ratioTone) },
                    { label: "Alerts on", value: rows.totals.alertsOn ?? "", sub: rows.totals.pendingSub ?? "", subColor: DeskPalette.amber }
                ]
            }
            DeskResultsHeader {
                objectName: "deskJournalHeader"
                Layout.fillWidth: true
                visible: !page.failed && !(rows.hasList && rows.total === 0)
                title: !rows.hasList ? "Plans"
                     : rows.shown !== rows.total ? rows.shown + " of " + rows.total + " plans"
                     : rows.total + (rows.total === 1 ? " plan" : " plans")
                actions: [
                    DeskLinkButton {
                        objectName: "deskJournalShowAll"
                        visible: rows.hasList && rows.shown !== rows.total
                        label: "Show all"
                        icon: "x"
                        clickAction: () => page.clearFilters()
                    }
                ]
            }
            DeskTableBox {
                Layout.fillWidth: true
                Layout.fillHeight: true

                DeskSkeletonRows {
                    objectName: "deskJournalLoading"
                    x: 12
                    width: parent.width - 24
                    visible: !rows.hasList && !page.failed
                    count: 8
                    rowHeight: 44
                }
                DeskEmpty {
                    objectName: "deskJournalSignedOut"
                    anchors.centerIn: parent
                    visible: page.failed && page.journals.signedOut
                    icon: "log-in"
                    title: "Sign in to see your plans"
                }
                DeskError {
                    objectName: "deskJournalError"
                    anchors.centerIn: parent
                    visible: page.failed && !page.journals.signedOut
                    retryAction: () => page.journals.refresh()
                }
                DeskEmpty {
                    objectName: "deskJournalEmpty"
                    anchors.centerIn: parent
                    visible: rows.hasList && rows.total === 0
                    icon: "notebook-pen"
                    title: "No trade plans"
                    actionLabel: "New plan"
                    action: () => page.newPlan()
                }
                DeskReloadBar {
                    width: parent.width
                    active: page.refreshing
                }
                JournalTable {
                    anchors.fill: parent
                    anchors.topMargin: 2
                    visible: rows.hasList && rows.total > 0
                    host: page
                    rowsModel: rows.rows
                }
            }
        }
    }
}
