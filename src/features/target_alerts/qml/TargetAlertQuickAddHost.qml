import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.TargetAlerts

// "Set a price alert" for a stock page: open(name, symbol, price) shows the
// target-alert sheet on the stock with a level 5 % above the price, and a
// save sets the alert and says how it went.
Item {
    id: host
    objectName: "targetAlertQuickAddHost"

    property Item page: parent
    readonly property var quick: watch.value
    property var sheetStock: null
    property var sheetPrices: []

    TargetAlertQuickAddWatch { id: watch }

    function open(name, symbol, price) {
        if (quick)
            quick.open(host.page, name, symbol, price)
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; maxHeightRatio: 0.75 }
    }
    Component {
        id: sheetBody
        AddTargetAlertSheet {
            desktop: host.page && host.page.DesktopLayout.isActive
            initialStock: host.sheetStock
            initialPrices: host.sheetPrices
            onSave: (symbol, name, type, prices) => Tasks.promise(host.quick.save(symbol, name, type, prices))
        }
    }

    Connections {
        target: host.quick
        function onSheetRequested(requester, stock, prices) {
            if (requester !== host.page)
                return
            host.sheetStock = stock
            host.sheetPrices = prices
            const shown = host.page.DesktopLayout.isActive
                ? DeskDialogs.showDeskSheetDialog(host.page, sheetBody, { maxWidth: 520, heightFactor: 0.86 })
                : sheetHost.createObject(host.page).presentWith(sheetBody)
            shown.then(() => { if (host.quick) host.quick.sheetClosed() })
        }
    }
}
