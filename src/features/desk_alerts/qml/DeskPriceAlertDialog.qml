import QtQuick
import Tessaron.Desk

// Opens the price alert dialog over `host`:
//   DeskPriceAlertDialog { id: priceDialog; host: page }
//   priceDialog.open(result => promise, item)   // item: a watchlist item, or null for a new alert
// `result` is {stock, enabled, type, value}; the dialog closes when the
// promise resolves and shows its rejection's message otherwise.
QtObject {
    id: opener

    property Item host: null
    property var item: null
    property var saveAction: null

    function open(save, shownItem) {
        if (!host)
            return null
        saveAction = save
        item = shownItem ?? null
        return DeskDialogs.showDeskSheetDialog(host, body, { maxWidth: 460, heightFactor: 0.9, barrierOpacity: 0.5 })
    }

    readonly property Component body: Component {
        DeskPriceAlertForm {
            item: opener.item
            saveAction: opener.saveAction
        }
    }
}
