import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery

// One deal: its figures, its two sides, its tags and the stock's other deals.
Column {
    id: inspector
    objectName: "bulkDealInspector"

    property var deal: null
    property var notifier: null
    // Every deal of the day, in the day's order.
    property var dayDeals: []
    property var vsLtp: null

    readonly property var others: deal ? dayDeals.filter(d => d.symbol === deal.symbol && d.index !== deal.index) : []
    readonly property var flags: deal && notifier ? notifier.flags(deal.index, true) : []

    spacing: 12

    DiscoFacts {
        width: parent.width
        facts: {
            if (!inspector.deal)
                return []
            const d = inspector.deal
            const out = [{ label: "Amount", value: DeskFormat.rupees(d.amount) },
                         { label: "Rate", value: DeskFormat.price(d.rate) }]
            const v = inspector.vsLtp
            if (v !== null && v !== undefined)
                out.push({ label: "Vs LTP", value: DeskFormat.percent(Math.abs(v) < 0.25 ? 0 : v, 1),
                           color: v >= 0.25 ? DeskPalette.gain : v <= -0.25 ? DeskPalette.loss : undefined })
            out.push({ label: "Shares", value: DeskFormat.whole(d.quantity) })
            if (d.time !== "-")
                out.push({ label: "Time", value: d.time })
            return out
        }
    }
    BulkParties { width: parent.width; deal: inspector.deal }
    Flow {
        objectName: "bulkDealFlags"
        width: parent.width
        visible: inspector.flags.length > 0
        spacing: 6
        Repeater {
            model: inspector.flags
            delegate: DiscoTag {
                required property var modelData
                label: modelData.text
                tint: modelData.tone === "blue" ? DeskPalette.blue : DeskPalette.textSecondary
            }
        }
    }
    DiscoBlock {
        objectName: "bulkOtherDeals"
        width: parent.width
        visible: inspector.others.length > 0
        title: "Other deals in " + (inspector.deal ? inspector.deal.symbol : "")
        BulkDealList { width: parent.width; deals: inspector.others; limit: 8 }
    }
}
