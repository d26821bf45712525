import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A broker's dealing in one stock: what it bought, what it sold (shares,
// amount, average price) and what is left of it.
//   DeskTradeSummary { entry: row }   // buyQty, buyAmt, sellQty, sellAmt
Column {
    id: summary

    property var entry: null

    readonly property real bought: entry ? entry.buyQty : 0
    readonly property real sold: entry ? entry.sellQty : 0
    readonly property real boughtAmount: entry ? entry.buyAmt : 0
    readonly property real soldAmount: entry ? entry.sellAmt : 0
    readonly property real kept: bought - sold
    readonly property real money: boughtAmount - soldAmount

    spacing: 12

    component Block: Column {
        property string title
        property color tint
        property real shares
        property real amount
        width: summary.width
        spacing: 4
        AppText { text: parent.title; style: DeskText.overline.color(parent.tint) }
        DeskKeyValueList {
            width: parent.width
            rows: [
                { label: "Shares", value: parent.shares > 0 ? DeskFormat.whole(parent.shares) : "None" },
                { label: "Amount", value: parent.shares > 0 ? DeskFormat.rupees(parent.amount) : "-" },
                { label: "Avg price", value: parent.shares > 0 ? DeskFormat.price(parent.amount / parent.shares) : "-" }
            ]
        }
    }

    Block { objectName: "deskTradeBought"; title: "Bought"; tint: DeskPalette.gain; shares: summary.bought; amount: summary.boughtAmount }
    Block { objectName: "deskTradeSold"; title: "Sold"; tint: DeskPalette.loss; shares: summary.sold; amount: summary.soldAmount }
    Column {
        width: summary.width
        spacing: 4
        AppText { text: "What is left"; style: DeskText.overline }
        DeskKeyValueList {
            objectName: "deskTradeLeft"
            width: parent.width
            rows: [
                { label: summary.kept >= 0 ? "Shares kept" : "Sold beyond buys", value: DeskFormat.whole(Math.abs(summary.kept)) },
                { label: summary.money >= 0 ? "Money put in" : "Money taken out", value: DeskFormat.rupees(Math.abs(summary.money)) }
            ]
        }
    }
}
