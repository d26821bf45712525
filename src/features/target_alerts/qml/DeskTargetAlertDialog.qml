import QtQuick
import Tessaron.Desk

// Opens the target alert dialog over `host`:
//   DeskTargetAlertDialog { id: targetDialog; host: page }
//   targetDialog.open((symbol, stockName, type, prices) => promise, existing)   // existing: a row's alert, or null
QtObject {
    id: opener

    property Item host: null
    property var existing: null
    property var saveAction: null

    function open(save, shownAlert) {
        if (!host)
            return null
        saveAction = save
        existing = shownAlert ?? null
        return DeskDialogs.showDeskSheetDialog(host, body, { maxWidth: 480, heightFactor: 0.9, barrierOpacity: 0.5 })
    }

    readonly property Component body: Component {
        DeskTargetAlertForm {
            existing: opener.existing
            saveAction: opener.saveAction
        }
    }
}
