import QtQuick
import Tessaron.Desk
import Tessaron.Routing

// The desk strategy pages' two actions: the rule picker dialog, which
// promises the chosen rule (a rule view) or undefined, and opening a stock.
QtObject {
    id: kit

    property Router router: appRouter.value
    readonly property AppRouterWatch appRouter: AppRouterWatch {}
    readonly property Component picker: Component { DeskRulePicker {} }

    function showDeskRulePicker(context) {
        return DeskDialogs.showDeskSheetDialog(context, kit.picker, { maxWidth: 620 })
    }
    function deskStrategyOpenStock(symbol) {
        if (kit.router)
            kit.router.pushLocation(RouteLocations.stockDetail(symbol))
    }
}
