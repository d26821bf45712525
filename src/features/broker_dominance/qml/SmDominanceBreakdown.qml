import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerIntel
import Tessaron.SmartMoney

// The inspector's breakdown of one stock: the lead and who holds it, the
// two sides' units as one bar, the figures, then the top buyers and the top
// sellers (a broker on both sides carries an amber tag in both lists).
Column {
    id: breakdown
    objectName: "smDominanceBreakdown"

    property var row: null
    property var selectAction: null
    property string groupLabel: "Top 5"
    property color tone: DeskPalette.textSecondary

    readonly property var bothSides: {
        const ids = {}
        if (!row)
            return ids
        const bought = {}
        for (const b of row.buyers)
            bought[b.brokerId] = true
        for (const s of row.sellers) {
            if (bought[s.brokerId])
                ids[s.brokerId] = true
        }
        return ids
    }
    readonly property real bought: row ? row.topBuyersBuyQty : 0
    readonly property real sold: row ? row.topSellersSellQty : 0

    spacing: 14
    width: parent ? parent.width : 320

    Row {
        spacing: 10
        AppText {
            objectName: "smDominanceHeadline"
            anchors.verticalCenter: parent.verticalCenter
            text: !breakdown.row ? "" : breakdown.row.balanced ? "Even" : breakdown.row.ratioText
            style: DeskText.numberLarge.color(breakdown.tone)
        }
        TierBadge {
            objectName: "smDominancePill"
            anchors.verticalCenter: parent.verticalCenter
            visible: breakdown.row !== null && !breakdown.row.balanced
            text: breakdown.row ? breakdown.row.sideLabel + ", " + breakdown.row.strengthLabel.toLowerCase() : ""
            tone: breakdown.tone
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: breakdown.row !== null && breakdown.row.balanced
            text: "No side in control"
            style: DeskText.label
        }
    }

    Column {
        width: parent.width
        spacing: 4
        Item {
            width: parent.width
            height: 8
            readonly property real total: breakdown.bought + breakdown.sold
            Rectangle {
                width: parent.total > 0 ? parent.width * breakdown.bought / parent.total : parent.width / 2
                height: parent.height
                radius: 4
                color: parent.total > 0 ? DeskPalette.gain : DeskPalette.border
            }
            Rectangle {
                anchors.right: parent.right
                width: parent.total > 0 ? parent.width * breakdown.sold / parent.total : parent.width / 2
                height: parent.height
                radius: 4
                color: parent.total > 0 ? DeskPalette.loss : DeskPalette.border
            }
        }
        Item {
            width: parent.width
            height: 16
            AppText { text: "Buyers"; style: DeskText.caption }
            AppText { anchors.right: parent.right; text: "Sellers"; style: DeskText.caption }
        }
    }

    Column {
        objectName: "smDominanceFacts"
        width: parent.width
        spacing: 6
        Repeater {
            model: breakdown.row ? [
                { label: breakdown.groupLabel + " bought", value: DeskFormat.whole(breakdown.row.topBuyersBuyQty), tone: DeskPalette.gain },
                { label: breakdown.groupLabel + " sold", value: DeskFormat.whole(breakdown.row.topSellersSellQty), tone: DeskPalette.loss },
                { label: "Vol", value: DeskFormat.whole(breakdown.row.totalVol), tone: DeskPalette.text },
                { label: "Top share", value: breakdown.row.topShare === null ? "-" : Math.round(breakdown.row.topShare) + "%", tone: DeskPalette.text }
            ] : []
            Item {
                required property var modelData
                width: parent.width
                height: 18
                AppText { text: modelData.label; style: DeskText.caption }
                AppText { anchors.right: parent.right; text: modelData.value; style: DeskText.number.color(modelData.tone) }
            }
        }
    }

    Repeater {
        model: breakdown.row ? [
            { title: breakdown.groupLabel + " buyers", list: breakdown.row.buyers, buying: true },
            { title: breakdown.groupLabel + " sellers", list: breakdown.row.sellers, buying: false }
        ] : []
        Column {
            required property var modelData
            objectName: modelData.buying ? "smDominanceBuyers" : "smDominanceSellers"
            width: breakdown.width
            spacing: 6
            AppText { text: modelData.title; style: DeskText.overline }
            AppText { visible: modelData.list.length === 0; text: "None"; style: DeskText.caption }
            Repeater {
                model: modelData.list
                Item {
                    id: entry
                    required property var modelData
                    readonly property bool buying: parent.modelData.buying
                    readonly property real other: buying ? modelData.sellQty : modelData.buyQty
                    width: breakdown.width
                    height: 34
                    SmBrokerTag {
                        id: tag
                        anchors.verticalCenter: parent.verticalCenter
                        brokerId: entry.modelData.brokerId
                        tint: breakdown.bothSides[entry.modelData.brokerId] ? DeskPalette.amber : undefined
                    }
                    Column {
                        anchors.left: tag.right
                        anchors.leftMargin: 8
                        anchors.right: amount.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            width: parent.width
                            text: SmKit.brokerLabel(entry.modelData.brokerId, entry.modelData.brokerName)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            style: DeskText.label
                        }
                        AppText {
                            visible: entry.other >= 1
                            text: (entry.buying ? "Also sold " : "Also bought ") + DeskFormat.whole(entry.other)
                            style: DeskText.caption
                        }
                    }
                    AppText {
                        id: amount
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: DeskFormat.whole(entry.buying ? entry.modelData.buyQty : entry.modelData.sellQty)
                        style: DeskText.number.color(entry.buying ? DeskPalette.gain : DeskPalette.loss)
                    }
                }
            }
        }
    }
}
