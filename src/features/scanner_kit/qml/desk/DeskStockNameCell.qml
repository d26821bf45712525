import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// A table cell of a stock: its badge, symbol and, when the live list knows
// it, its name.
//   cell: Component { DeskStockNameCell { required property var row; symbol: row.symbol } }
Item {
    id: cell
    objectName: "deskStockNameCell"

    property string symbol
    // The app's live list unless the page hands its own.
    property var stocks: stockWatch.value ? stockWatch.value.stocks : null

    implicitHeight: Math.max(badge.height, names.implicitHeight)

    StockWatch { id: stockWatch }
    DeskQuickViewModel { id: facts; symbol: cell.symbol; stocks: cell.stocks }

    DeskSymbolBadge {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        symbol: cell.symbol
        size: 26
    }
    Column {
        id: names
        anchors.left: badge.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            objectName: "nameCellSymbol"
            text: cell.symbol
            textFormat: Text.PlainText
            style: DeskText.title
        }
        AppText {
            objectName: "nameCellName"
            width: parent.width
            visible: facts.found && facts.name.length > 0
            text: facts.name
            textFormat: Text.PlainText
            style: DeskText.caption
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
