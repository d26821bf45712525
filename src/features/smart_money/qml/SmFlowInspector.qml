import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.SmartMoney

// The flow owner's facts of one row, then the same stock's other brokers and
// the same broker's other stocks (from all rows, not only the shown ones).
Column {
    id: inspector
    objectName: "smFlowInspector"

    property var owner
    property var row: null
    property var selectAction: null

    readonly property var vs: row ? owner.vsAverage(row) : null
    readonly property var sameStock: { void owner.flow.count; return row ? owner.flow.sameStock(row.key) : [] }
    readonly property var sameBroker: { void owner.flow.count; return row ? owner.flow.sameBroker(row.key) : [] }

    function pick(next) {
        if (typeof selectAction === "function")
            selectAction(next)
    }
    readonly property var facts: {
        if (!row)
            return []
        const list = [
            { label: "Broker", valueView: brokerTag },
            { label: "Bought", value: DeskFormat.whole(row.buyQty) + " · " + DeskFormat.rupees(row.buyAmt) },
            { label: "Sold", value: DeskFormat.whole(row.sellQty) + " · " + DeskFormat.rupees(row.sellAmt) },
            { label: owner.unitsLabel, value: DeskFormat.whole(row.units), color: owner.tone },
            { label: owner.amountLabel, value: DeskFormat.rupees(row.amount), color: owner.tone }
        ]
        if (row.buyQty >= 1 && row.buyAmt / row.buyQty > 0)
            list.push({ label: "Avg buy", value: DeskFormat.price(row.buyAmt / row.buyQty) })
        if (row.sellQty >= 1 && row.sellAmt / row.sellQty > 0)
            list.push({ label: "Avg sell", value: DeskFormat.price(row.sellAmt / row.sellQty) })
        if (vs !== null)
            list.push({ label: owner.buySide ? "LTP vs avg buy" : "LTP vs avg sell", value: DeskFormat.percent(vs),
                        color: vs > 0 ? DeskPalette.gain : vs < 0 ? DeskPalette.loss : DeskPalette.neutral })
        return list
    }

    width: parent ? parent.width : 320
    spacing: 16

    Component { id: brokerTag; SmBrokerTag { brokerId: inspector.row ? inspector.row.brokerId : ""; tint: inspector.owner.tone } }

    SmFacts {
        objectName: "smFlowFacts"
        width: parent.width
        facts: inspector.facts
    }
    SmMiniList {
        objectName: "smFlowSameStock"
        width: parent.width
        title: inspector.owner.buySide ? "Other brokers buying" : "Other brokers selling"
        rows: inspector.sameStock.map(other => ({ title: SmKit.brokerLabel(other.brokerId, other.brokerName), tag: other.brokerId,
                                                   value: DeskFormat.whole(other.units), valueColor: inspector.owner.tone,
                                                   onTap: () => inspector.pick(other) }))
    }
    SmMiniList {
        objectName: "smFlowSameBroker"
        width: parent.width
        title: inspector.row ? "Broker " + inspector.row.brokerId + " in other stocks" : ""
        rows: inspector.sameBroker.map(other => ({ title: other.symbol, caption: DeskFormat.whole(other.units) + " units",
                                                    value: isNaN(other.amount) ? "-" : "Rs " + DeskFormat.compact(other.amount, 2),
                                                    valueColor: inspector.owner.tone, onTap: () => inspector.pick(other) }))
    }
}
