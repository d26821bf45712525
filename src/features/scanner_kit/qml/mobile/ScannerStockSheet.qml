import QtQuick
import Tessaron.Kit

// The body of a scanner's detail sheet that leads to the stock's page. Sheets
// are drawn above every page, so openStock() closes the sheet as the stock's
// page opens rather than leaving it on top.
//   ScannerStockSheet { row: page.sheetRow; openAction: symbol => page.openStock(symbol) }
Column {
    id: sheet

    // The sheet that holds this body; AppBottomSheet.presentWith sets it.
    property var dialog: null
    property var row: null
    property var openAction: null

    function openStock() {
        if (typeof openAction !== "function" || !row)
            return
        const action = openAction
        const symbol = row.symbol
        PopupPages.open(sheet, () => action(symbol))
    }
}
