import QtQuick
import Tessaron.Desk
import Tessaron.PremiumContent

// The last blocks of a pick: the editor's note, when the pick was added
// and the price it was published at.
Column {
    id: tail
    property string remarks
    property var date: null
    property real alertPrice: 0
    width: parent ? parent.width : 0
    spacing: 10
    TradeLabNote { objectName: "tradeLabNote"; title: "Note"; text: tail.remarks }
    TradeLabFacts {
        objectName: "tradeLabPicked"
        facts: [{ label: "Added", value: tail.date ? DeskFormat.date(tail.date) : "-" }]
               .concat(tail.alertPrice > 0 ? [{ label: "Alert price", value: DeskFormat.price(tail.alertPrice) }] : [])
    }
}
