import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.Routing

// A stock's symbol, name and live quote on a card that opens its page. A
// symbol the live list lacks shows the badge, the symbol and the chevron.
//   DeskStockQuoteStrip { width: parent.width; symbol: "NABIL" }
DeskHover {
    id: strip
    objectName: "deskStockQuoteStrip"

    property string symbol
    property var router: null
    readonly property var activeRouter: router ? router : routerWatch.value
    readonly property alias quote: facts

    radius: 12
    color: DeskPalette.surface
    tapAction: () => { if (strip.activeRouter) strip.activeRouter.pushLocation(RouteLocations.stockDetail(strip.symbol)) }
    Accessible.name: strip.symbol

    AppRouterWatch { id: routerWatch }
    StockWatch { id: stocks }
    DeskQuickViewModel {
        id: facts
        symbol: strip.symbol
        stocks: stocks.value ? stocks.value.stocks : null
    }

    Item {
        implicitHeight: 56
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.color: DeskPalette.border
        }
        DeskSymbolBadge {
            id: badge
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            symbol: strip.symbol
            size: 32
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: 10
            anchors.right: prices.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                objectName: "quoteStripSymbol"
                text: strip.symbol
                textFormat: Text.PlainText
                style: DeskText.title
            }
            AppText {
                objectName: "quoteStripName"
                width: parent.width
                visible: facts.found && facts.name.length > 0
                text: facts.name
                textFormat: Text.PlainText
                style: DeskText.caption
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Row {
            id: prices
            anchors.right: chevron.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            visible: facts.found
            AppText {
                objectName: "quoteStripLtp"
                anchors.verticalCenter: parent.verticalCenter
                text: DeskFormat.price(facts.ltp)
                style: DeskText.number.size(14)
            }
            DeskChangePill {
                anchors.verticalCenter: parent.verticalCenter
                value: facts.changePercent
                compact: true
            }
        }
        AppIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: 16
            color: DeskPalette.textMuted
        }
    }
}
