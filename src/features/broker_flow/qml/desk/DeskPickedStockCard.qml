import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// The picked stock of a broker tool's side pane: its badge and symbol, the
// name, price and change the live list knows, and "Clear" when a clear
// action is given. A stock the list does not know shows badge and symbol.
//   DeskPickedStockCard { symbol: "NABIL"; clearAction: () => page.clearStock() }
Rectangle {
    id: card
    objectName: "deskPickedStockCard"

    property string symbol
    property var clearAction: null
    // The app's live list unless the page hands its own.
    property var stocks: stockWatch.value ? stockWatch.value.stocks : null

    readonly property bool priced: live.found && live.ltp > 0

    implicitWidth: 240
    implicitHeight: Math.max(30, names.implicitHeight, prices.implicitHeight) + 20
    radius: 10
    color: DeskControls.neutralFill

    StockWatch { id: stockWatch }
    DeskQuickViewModel { id: live; symbol: card.symbol; stocks: card.stocks }

    DeskSymbolBadge {
        id: badge
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        symbol: card.symbol
        size: 30
    }
    Column {
        id: names
        anchors.left: badge.right
        anchors.leftMargin: 10
        anchors.right: prices.visible ? prices.left : clear.visible ? clear.left : parent.right
        anchors.rightMargin: prices.visible ? 8 : clear.visible ? 4 : 10
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            objectName: "deskPickedStockSymbol"
            width: parent.width
            text: card.symbol
            textFormat: Text.PlainText
            elide: Text.ElideRight
            style: DeskText.title
        }
        AppText {
            objectName: "deskPickedStockName"
            width: parent.width
            visible: live.found && live.name.length > 0
            text: live.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.caption
        }
    }
    Column {
        id: prices
        objectName: "deskPickedStockPrice"
        visible: card.priced
        anchors.right: clear.visible ? clear.left : parent.right
        anchors.rightMargin: clear.visible ? 4 : 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            anchors.right: parent.right
            text: DeskFormat.price(live.ltp)
            style: DeskText.number
        }
        DeskChangePill { anchors.right: parent.right; value: live.changePercent }
    }
    DeskIconButton {
        id: clear
        objectName: "deskPickedStockClear"
        visible: typeof card.clearAction === "function"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        icon: "x"
        tooltip: "Clear"
        boxSize: 26
        iconSize: 14
        pressAction: typeof card.clearAction === "function" ? () => card.clearAction() : null
    }
}
