import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A broker's dealing in one stock: what it bought, what it sold (shares,
// amount, average price) and what is left. A side without shares shows
// "None" and "-", so no average is taken of nothing.
//   DeskTradeSummary { entry: row }   // buyQty, buyAmt, sellQty, sellAmt
//   DeskTradeSummary { boughtQty: 150; boughtAmount: 45000; soldQty: 30; soldAmount: 9600 }
Column {
    id: summary

    property var entry: null
    property real boughtQty: entry ? entry.buyQty : 0
    property real boughtAmount: entry ? entry.buyAmt : 0
    property real soldQty: entry ? entry.sellQty : 0
    property real soldAmount: entry ? entry.sellAmt : 0

    readonly property real keptQty: boughtQty - soldQty
    readonly property real keptMoney: boughtAmount - soldAmount

    spacing: 14

    component Side: Column {
        id: side
        property string title
        property color tint
        property real qty
        property real amount
        readonly property bool dealt: qty >= 1
        width: summary.width
        DeskBlockLabel { width: side.width; text: side.title; tint: side.tint }
        DeskSummaryRow {
            width: side.width
            DeskSummaryTile {
                objectName: "shares"
                caption: "Shares"
                value: side.dealt ? DeskFormat.whole(side.qty) : "None"
                valueColor: side.dealt ? side.tint : DeskPalette.textMuted
            }
            DeskSummaryTile {
                objectName: "amount"
                caption: "Amount"
                value: side.dealt ? DeskFormat.rupees(side.amount) : "-"
            }
            DeskSummaryTile {
                objectName: "average"
                caption: "Avg price"
                value: side.dealt ? DeskFormat.amount(side.amount / side.qty) : "-"
            }
        }
    }

    Side { objectName: "deskTradeBought"; title: "Bought"; tint: DeskPalette.gain; qty: summary.boughtQty; amount: summary.boughtAmount }
    Side { objectName: "deskTradeSold"; title: "Sold"; tint: DeskPalette.loss; qty: summary.soldQty; amount: summary.soldAmount }
    Column {
        objectName: "deskTradeLeft"
        width: summary.width
        DeskBlockLabel { width: parent.width; text: "What is left" }
        DeskSummaryRow {
            width: parent.width
            DeskSummaryTile {
                objectName: "keptShares"
                caption: summary.keptQty < 0 ? "Sold beyond buys" : "Shares kept"
                value: DeskFormat.whole(Math.abs(summary.keptQty))
                valueColor: summary.keptQty < 0 ? DeskPalette.loss : DeskPalette.gain
            }
            DeskSummaryTile {
                objectName: "keptMoney"
                caption: summary.keptMoney >= 0 ? "Money put in" : "Money taken out"
                value: DeskFormat.rupees(Math.abs(summary.keptMoney))
                valueColor: summary.keptMoney >= 0 ? DeskPalette.gain : DeskPalette.loss
            }
        }
    }
}
