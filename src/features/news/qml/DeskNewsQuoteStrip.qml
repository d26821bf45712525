import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// The live quote of a headline's stock: symbol and name, last price and the
// day's change; nothing while the live list lacks the symbol.
Rectangle {
    id: strip
    objectName: "deskNewsQuoteStrip"
    property string symbol
    readonly property alias quote: facts

    visible: facts.found
    implicitHeight: facts.found ? 52 : 0
    radius: 10
    color: DeskPalette.surfaceAlt
    border.color: DeskPalette.border

    StockWatch { id: stocks }
    DeskQuickViewModel {
        id: facts
        symbol: strip.symbol
        stocks: stocks.value ? stocks.value.stocks : null
    }
    Column {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 28 - prices.width
        AppText {
            text: strip.symbol
            textFormat: Text.PlainText
            style: DeskText.title.weight(700).color(DeskPalette.text)
        }
        AppText {
            width: parent.width
            text: facts.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            style: DeskText.caption.color(DeskPalette.textMuted)
        }
    }
    Column {
        id: prices
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            objectName: "deskNewsQuoteLtp"
            anchors.right: parent.right
            text: DeskFormat.price(facts.ltp)
            style: DeskText.number.color(DeskPalette.text)
        }
        AppText {
            anchors.right: parent.right
            text: DeskFormat.percent(facts.changePercent)
            style: DeskText.numberSmall.color(DeskPalette.change(DeskFormat.shownValue(facts.changePercent)))
        }
    }
}
