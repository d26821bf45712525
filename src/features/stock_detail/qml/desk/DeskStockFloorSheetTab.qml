import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// The floor-sheet tab of the desktop stock page: the stock's trades of a day
// or its bulk deals, chosen by a switch that each view shows first in its
// own toolbar. A new choice is a fresh view.
Item {
    id: tab
    objectName: "deskStockFloorSheetTab"

    required property var stock
    // The brokers tab's broker for the floor sheet.
    property string buyerId: ""
    property string sellerId: ""
    // "floorSheet" or "bulk".
    property string tradesView: "floorSheet"

    readonly property string symbol: stock ? stock.symbol : ""
    readonly property var labels: ({ floorSheet: "Floor sheet", bulk: "Bulk deals" })

    Component {
        id: switchComponent
        DeskSegmented {
            objectName: "deskTradesViewSwitch"
            dense: true
            values: ["floorSheet", "bulk"]
            selected: tab.tradesView
            labelOf: value => tab.labels[value]
            changeAction: value => tab.tradesView = value
        }
    }

    Loader {
        id: body
        objectName: "deskTradesView"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: Math.min(parent.width - 40, 1280)
        height: parent.height - y - 16
        sourceComponent: tab.tradesView === "bulk" ? bulkView : floorView
    }

    Component {
        id: floorView
        DeskStockFloorSheet {
            symbol: tab.symbol
            buyerId: tab.buyerId
            sellerId: tab.sellerId
            viewSwitch: switchComponent
        }
    }
    Component {
        id: bulkView
        DeskStockBulkDeals {
            symbol: tab.symbol
            ltp: tab.stock && tab.stock.ltp > 0 ? tab.stock.ltp : 0
            viewSwitch: switchComponent
        }
    }
}
