import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.TargetAlerts

// What both bodies of the target alerts page do: open the sheet to add or
// edit, switch, delete. Creating, changing and switching on ask the
// permission guard first; switching off never does. Every command reloads
// the list through the notifier; a failed switch or delete tells why.
QtObject {
    id: actions

    property Item context: null
    property var alerts: null // TargetAlertNotifier
    property bool desktop: false
    // (path) => promise of whether alerts may be switched on; none: always.
    property var permissionGuard: null
    property Component sheetHost: null
    property Component sheetBody: null
    // What the next sheet opens on.
    property var sheetArgs: ({})

    function allowed() {
        return permissionGuard ? Tasks.promise(permissionGuard("/target-alerts")) : Promise.resolve(true)
    }
    function told(task) {
        task.then(error => {
            if (error !== "" && actions.context)
                SnackBar.showErrorSnackBar(actions.context, error)
        })
    }
    function openSheet(args) {
        sheetArgs = args
        if (desktop)
            return DeskDialogs.showDeskSheetDialog(context, sheetBody, { maxWidth: 520, heightFactor: 0.86 })
        return sheetHost.createObject(context, { destroyOnClose: true }).presentWith(sheetBody)
    }
    function add(initialStock, initialPrices) {
        return openSheet({ existingAlert: null, initialStock: initialStock || null, initialPrices: initialPrices || [],
                           onSave: (symbol, name, type, prices) => allowed().then(ok =>
                               ok ? Tasks.rejectOnError(alerts.add(symbol, name, type, prices)) : undefined) })
    }
    function edit(alert) {
        const id = alert.id
        // A plain copy: the sheet outlives the row it came from.
        const existing = { id: id, symbol: alert.symbol, stockName: alert.stockName, alertType: alert.alertType,
                           typeLabel: alert.typeLabel, levels: alert.levels }
        return openSheet({ existingAlert: existing, initialStock: null, initialPrices: [],
                           onSave: (symbol, name, type, prices) => allowed().then(ok =>
                               ok ? Tasks.rejectOnError(alerts.updateLevels(id, prices)) : undefined) })
    }
    function toggle(alert) {
        const id = alert.id
        const on = !alert.enabled
        if (!on) {
            told(alerts.toggle(id, false))
            return
        }
        allowed().then(ok => {
            if (ok && actions.alerts)
                told(actions.alerts.toggle(id, true))
        })
    }
    function confirmDelete(alert) {
        const id = alert.id
        const question = TargetAlertForm.deleteQuestion(alert.typeLabel, alert.symbol)
        const asked = desktop
            ? DeskDialogs.showDeskConfirm(context, "Delete", question, "Delete Alert", { destructive: true })
            : AppDialogs.show(context, { title: "Delete Alert", message: question, type: DialogType.Warning,
                                         primaryText: "Delete", onPrimary: d => d.closeWith(true),
                                         secondaryText: "Cancel", onSecondary: d => d.closeWith(false) })
        return asked.then(yes => {
            if (yes === true && actions.alerts)
                told(actions.alerts.remove(id))
        })
    }
}
