import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BulkDeals
import Tessaron.Discovery

// A stock's bulk deals of the day: its totals and every deal.
Column {
    id: inspector
    objectName: "bulkStockInspector"

    property var stock: null
    property real dayTotal: 0
    property var dayDeals: []
    property var vsLtp: null

    readonly property var deals: stock ? dayDeals.filter(d => d.symbol === stock.symbol) : []
    readonly property real averageRate: stock && stock.totalQuantity > 0 ? stock.totalAmount / stock.totalQuantity : 0

    spacing: 0

    DiscoFacts {
        width: parent.width
        facts: {
            const s = inspector.stock
            if (!s)
                return []
            const out = [{ label: "Turnover", value: DeskFormat.rupees(s.totalAmount) },
                         { label: "Share of day", value: BulkDealsKit.deskPctOf(s.totalAmount, inspector.dayTotal) },
                         { label: "Deals", value: String(s.dealCount) },
                         { label: "Shares", value: DeskFormat.whole(s.totalQuantity) },
                         { label: "Avg rate", value: DeskFormat.price(inspector.averageRate) }]
            const v = inspector.vsLtp
            if (v !== null && v !== undefined)
                out.push({ label: "Vs LTP", value: DeskFormat.percent(Math.abs(v) < 0.25 ? 0 : v, 1),
                           color: v >= 0.25 ? DeskPalette.gain : v <= -0.25 ? DeskPalette.loss : undefined })
            if (s.dealCount > 1 && s.highRate > s.lowRate)
                out.push({ label: "Range", value: DeskFormat.price(s.lowRate) + " - " + DeskFormat.price(s.highRate) })
            if (s.topBuyerId.length > 0)
                out.push({ label: "Top buyer", value: "#" + s.topBuyerId, color: DeskPalette.gain })
            if (s.topSellerId.length > 0)
                out.push({ label: "Top seller", value: "#" + s.topSellerId, color: DeskPalette.loss })
            return out
        }
    }
    DiscoBlock {
        width: parent.width
        title: "Deals"
        BulkDealList { width: parent.width; deals: inspector.deals; limit: 20 }
    }
}
