import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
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
    property color tone: DeskPalette.neutral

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

    function brokerRows(list, buying) {
        return list.map(b => {
            const other = buying ? b.sellQty : b.buyQty
            return { title: SmKit.brokerLabel(b.brokerId, b.brokerName), tag: b.brokerId,
                     tagColor: breakdown.bothSides[b.brokerId] ? DeskPalette.amber : undefined,
                     caption: other >= 1 ? (buying ? "Also sold " : "Also bought ") + DeskFormat.whole(other) : "",
                     value: DeskFormat.whole(buying ? b.buyQty : b.sellQty), valueColor: buying ? DeskPalette.gain : DeskPalette.loss }
        })
    }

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
        SmPill {
            objectName: "smDominancePill"
            anchors.verticalCenter: parent.verticalCenter
            visible: breakdown.row !== null && !breakdown.row.balanced
            label: breakdown.row ? breakdown.row.sideLabel + ", " + breakdown.row.strengthLabel.toLowerCase() : ""
            color: breakdown.tone
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: breakdown.row !== null && breakdown.row.balanced
            text: "No side in control"
            style: DeskText.label
        }
    }

    SmBuySellBar {
        objectName: "smDominanceBar"
        width: parent.width
        buy: breakdown.bought
        sell: breakdown.sold
        buyLabel: "Buyers"
        sellLabel: "Sellers"
        thickness: 8
    }

    SmFacts {
        objectName: "smDominanceFacts"
        width: parent.width
        facts: breakdown.row ? [
            { label: breakdown.groupLabel + " bought", value: DeskFormat.whole(breakdown.row.topBuyersBuyQty), color: DeskPalette.gain },
            { label: breakdown.groupLabel + " sold", value: DeskFormat.whole(breakdown.row.topSellersSellQty), color: DeskPalette.loss },
            { label: "Vol", value: DeskFormat.whole(breakdown.row.totalVol) },
            { label: "Top share", value: breakdown.row.topShare === null ? "-" : Math.round(breakdown.row.topShare) + "%" }
        ] : []
    }

    SmMiniList {
        objectName: "smDominanceBuyers"
        width: parent.width
        title: breakdown.groupLabel + " buyers"
        emptyText: "None"
        rows: breakdown.row ? breakdown.brokerRows(breakdown.row.buyers, true) : []
    }
    SmMiniList {
        objectName: "smDominanceSellers"
        width: parent.width
        title: breakdown.groupLabel + " sellers"
        emptyText: "None"
        rows: breakdown.row ? breakdown.brokerRows(breakdown.row.sellers, false) : []
    }
}
