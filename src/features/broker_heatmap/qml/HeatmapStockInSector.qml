import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.SmartMoney
import Tessaron.BrokerHeatmap

// The brokers that bought and sold one stock within a sector.
Column {
    id: section

    property string symbol
    property var sector: null
    property var pickBrokerAction: null

    readonly property var figures: HeatmapFigures.stockIn(sector, symbol)
    function signColor(x) { return x > 0 ? DeskPalette.gain : x < 0 ? DeskPalette.loss : DeskPalette.neutral }
    function rowsOf(list, buying) {
        return list.map(r => ({
            title: SmKit.brokerLabel(r.brokerId, r.brokerName),
            tag: r.brokerId,
            caption: (buying ? "+" : "-") + DeskFormat.whole(Math.abs(r.netUnits)) + " units",
            value: DeskFormat.rupees(Math.abs(r.netAmount)),
            valueColor: buying ? DeskPalette.gain : DeskPalette.loss,
            onTap: () => { if (section.pickBrokerAction) section.pickBrokerAction(r.brokerId) }
        }))
    }

    spacing: 16

    SmFacts {
        objectName: "heatmapStockFacts"
        width: parent.width
        facts: [
            { label: "Brokers", value: String(section.figures.brokers) },
            { label: "Bought", value: DeskFormat.whole(section.figures.boughtQty) + " units, " + DeskFormat.rupees(section.figures.boughtAmount) },
            { label: "Sold", value: DeskFormat.whole(section.figures.soldQty) + " units, " + DeskFormat.rupees(section.figures.soldAmount) },
            { label: "Net flow", value: HeatmapFigures.signedRupees(section.figures.netAmount), color: section.signColor(section.figures.netAmount) }
        ]
    }
    SmMiniList {
        objectName: "heatmapBuyingIt"
        width: parent.width
        title: "Buying it"
        emptyText: "None"
        rows: section.rowsOf(section.figures.buyers, true)
    }
    SmMiniList {
        objectName: "heatmapSellingIt"
        width: parent.width
        title: "Selling it"
        emptyText: "None"
        rows: section.rowsOf(section.figures.sellers, false)
    }
}
