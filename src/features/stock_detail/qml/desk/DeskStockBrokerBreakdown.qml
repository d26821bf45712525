import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.StockDetail

// A broker's dealing in the stock: the trade summary, its share of the list
// and the ways on to its trades and its own page.
Column {
    id: breakdown

    property var entry: null
    property int flow: BrokerFlows.Buy
    property var analysis: null
    property var floorSheetAction: null
    property var brokerPageAction: null

    readonly property int share: entry && analysis ? DeskStockBrokers.shareOfList(entry, flow, analysis) : -1
    readonly property var sideWords: ["Share of the buying", "Share of the holding", "Share of the selling"]

    spacing: 14

    DeskTradeSummary { width: breakdown.width; entry: breakdown.entry }
    DeskKeyValueList {
        objectName: "deskBrokerShare"
        visible: breakdown.share >= 0
        width: breakdown.width
        rows: [{ label: breakdown.sideWords[breakdown.flow], value: breakdown.share + "%" }]
    }
    Row {
        width: breakdown.width
        spacing: 8
        DeskButton {
            objectName: "deskBrokerFloorSheet"
            width: (parent.width - parent.spacing) / 2
            compact: true
            icon: "receipt-text"
            label: "Floor sheet"
            pressAction: breakdown.floorSheetAction
        }
        DeskButton {
            objectName: "deskBrokerPage"
            width: (parent.width - parent.spacing) / 2
            compact: true
            icon: "building-2"
            label: "Broker page"
            pressAction: breakdown.brokerPageAction
        }
    }
}
