import QtQuick
import Tessaron.Desk
import Tessaron.ScannerKit

// The stock preview of the market tables' delayed single click:
//   DeskStockPreview { id: preview; host: page }   ...   preview.open(symbol)
// A sheet dialog at most 420 wide showing the stock's quick view.
QtObject {
    id: preview

    property Item host: null
    property string symbol: ""

    function open(shown) {
        if (!host || !shown)
            return null
        symbol = shown
        return DeskDialogs.showDeskSheetDialog(host, body, { maxWidth: 420 })
    }

    readonly property Component body: Component {
        DeskStockQuickView {
            property var dialog: null
            symbol: preview.symbol
            closeAction: () => { if (dialog) dialog.close() }
        }
    }
}
