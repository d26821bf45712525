import QtQuick
import Tessaron.Core
import Tessaron.Desk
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
    readonly property var facts: {
        if (!row)
            return []
        const list = [
            { label: "Bought", value: DeskFormat.whole(row.buyQty) + " · " + DeskFormat.rupees(row.buyAmt) },
            { label: "Sold", value: DeskFormat.whole(row.sellQty) + " · " + DeskFormat.rupees(row.sellAmt) },
            { label: owner.unitsLabel, value: DeskFormat.whole(row.units), tone: owner.tone },
            { label: owner.amountLabel, value: DeskFormat.rupees(row.amount), tone: owner.tone }
        ]
        if (row.buyQty >= 1 && row.buyAmt / row.buyQty > 0)
            list.push({ label: "Avg buy", value: DeskFormat.price(row.buyAmt / row.buyQty) })
        if (row.sellQty >= 1 && row.sellAmt / row.sellQty > 0)
            list.push({ label: "Avg sell", value: DeskFormat.price(row.sellAmt / row.sellQty) })
        if (vs !== null)
            list.push({ label: owner.buySide ? "LTP vs avg buy" : "LTP vs avg sell", value: DeskFormat.percent(vs),
                        tone: vs > 0 ? DeskPalette.gain : vs < 0 ? DeskPalette.loss : DeskPalette.textSecondary })
        return list
    }

    width: parent ? parent.width : 320
    spacing: 16

    Column {
        objectName: "smFlowFacts"
        width: parent.width
        spacing: 6
        Item {
            width: parent.width
            height: 22
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Broker"; style: DeskText.caption }
            SmBrokerTag { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; brokerId: inspector.row ? inspector.row.brokerId : ""; tint: inspector.owner.tone }
        }
        Repeater {
            model: inspector.facts
            Item {
                required property var modelData
                width: parent.width
                height: 18
                AppText { text: modelData.label; style: DeskText.caption }
                AppText { anchors.right: parent.right; text: modelData.value; style: DeskText.number.color(modelData.tone !== undefined ? modelData.tone : DeskPalette.text) }
            }
        }
    }

    Repeater {
        model: inspector.row ? [
            { name: "smFlowSameStock", title: inspector.owner.buySide ? "Other brokers buying" : "Other brokers selling", list: inspector.sameStock, byStock: true },
            { name: "smFlowSameBroker", title: "Broker " + inspector.row.brokerId + " in other stocks", list: inspector.sameBroker, byStock: false }
        ].filter(s => s.list.length > 0) : []
        Column {
            required property var modelData
            objectName: modelData.name
            width: inspector.width
            spacing: 4
            AppText { text: modelData.title; textFormat: Text.PlainText; style: DeskText.overline }
            Repeater {
                model: modelData.list
                Rectangle {
                    id: mini
                    required property var modelData
                    readonly property bool byStock: parent.modelData.byStock
                    width: inspector.width
                    height: 34
                    radius: 6
                    color: hover.hovered ? DeskPalette.hover : "transparent"
                    Accessible.role: Accessible.Button
                    Accessible.name: byStock ? SmKit.brokerLabel(modelData.brokerId, modelData.brokerName) : modelData.symbol
                    SmBrokerTag { id: tag; visible: mini.byStock; x: 4; anchors.verticalCenter: parent.verticalCenter; brokerId: mini.modelData.brokerId }
                    Column {
                        anchors.left: mini.byStock ? tag.right : parent.left
                        anchors.leftMargin: 8
                        anchors.right: value.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            width: parent.width
                            text: mini.byStock ? SmKit.brokerLabel(mini.modelData.brokerId, mini.modelData.brokerName) : mini.modelData.symbol
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            style: DeskText.label
                        }
                        AppText { visible: !mini.byStock; text: DeskFormat.whole(mini.modelData.units) + " units"; style: DeskText.caption }
                    }
                    AppText {
                        id: value
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: mini.byStock ? DeskFormat.whole(mini.modelData.units) : "Rs " + DeskFormat.compact(mini.modelData.amount, 2)
                        style: DeskText.number.color(inspector.owner.tone)
                    }
                    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                    TapHandler { onTapped: { if (typeof inspector.selectAction === "function") inspector.selectAction(mini.modelData) } }
                }
            }
        }
    }
}
