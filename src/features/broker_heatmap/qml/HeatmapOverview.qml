import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.SmartMoney
import Tessaron.BrokerHeatmap

// Every sector's money flow in the period: five headline figures, the sector
// map, net-flow bars and a ranking table; each opens a sector.
Item {
    id: overview

    property var sectors: null // by turnover, largest first
    property var shortName: name => name
    property var selectAction: null

    readonly property int count: sectors ? sectors.count : 0
    readonly property var figures: { void revision.value; return HeatmapFigures.overview(sectors) }
    // A sector's turnover rank, which sorting the table leaves alone.
    readonly property var rankOf: {
        void figures
        const ranks = {}
        for (let i = 0; i < count; ++i)
            ranks[sectors.get(i).sectorId] = i + 1
        return ranks
    }
    HeatmapModelRevision { id: revision; target: overview.sectors }
    HeatmapOverviewRows {
        id: rows
        sectors: overview.sectors
        mapSize: Qt.size(map.width, map.height)
        dark: DeskPalette.isDark
    }
    function signColor(x) { return x > 0 ? DeskPalette.gain : x < 0 ? DeskPalette.loss : DeskPalette.neutral }
    function select(id) { if (overview.selectAction) overview.selectAction(id) }

    DeskEmpty {
        objectName: "heatmapDeskEmpty"
        anchors.centerIn: parent
        visible: overview.count === 0
        icon: "layout-grid"
        title: "0 sectors"
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        visible: overview.count > 0
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            readonly property real w: width
            x: 20
            y: 16
            width: scroller.width - 40
            spacing: 16

            SmStatStrip {
                objectName: "heatmapOverviewStats"
                width: parent.width
                items: [
                    DeskStat { label: "Bought"; value: DeskFormat.rupees(overview.figures.bought); valueColor: DeskPalette.gain },
                    DeskStat { label: "Sold"; value: DeskFormat.rupees(overview.figures.sold); valueColor: DeskPalette.loss },
                    DeskStat { label: "Net flow"; value: HeatmapFigures.signedRupees(overview.figures.net); valueColor: overview.signColor(overview.figures.net) },
                    DeskStat {
                        label: "Most bought"
                        value: overview.figures.mostBought ? HeatmapFigures.signedRupees(overview.figures.mostBought.netAmount) : "-"
                        sub: overview.figures.mostBought ? overview.shortName(overview.figures.mostBought.sectorName) : ""
                        valueColor: overview.signColor(overview.figures.mostBought ? overview.figures.mostBought.netAmount : 0)
                    },
                    DeskStat {
                        label: "Most sold"
                        value: overview.figures.mostSold ? HeatmapFigures.signedRupees(overview.figures.mostSold.netAmount) : "-"
                        sub: overview.figures.mostSold ? overview.shortName(overview.figures.mostSold.sectorName) : ""
                        valueColor: overview.signColor(overview.figures.mostSold ? overview.figures.mostSold.netAmount : 0)
                    }
                ]
            }

            Grid {
                id: panels
                readonly property bool sideBySide: column.w >= 860
                width: parent.width
                columns: sideBySide ? 2 : 1
                spacing: 16
                DeskPanel {
                    objectName: "heatmapMapPanel"
                    width: panels.sideBySide ? (panels.width - 16) * 6 / 11 : panels.width
                    title: "Sector map"
                    actions: [ HeatmapMapLegend {} ]
                    HeatmapSectorMap {
                        id: map
                        objectName: "heatmapSectorMap"
                        width: parent.width
                        implicitHeight: 300
                        height: 300
                        tiles: rows.tiles
                        shortName: overview.shortName
                        selectAction: id => overview.select(id)
                    }
                }
                DeskPanel {
                    objectName: "heatmapBarsPanel"
                    width: panels.sideBySide ? (panels.width - 16) * 5 / 11 : panels.width
                    title: "Net flow by sector"
                    HeatmapNetFlowBars {
                        width: parent.width
                        implicitHeight: 300
                        height: 300
                        sectors: rows.byNet
                        scale: rows.barScale
                        shortName: overview.shortName
                        selectAction: id => overview.select(id)
                    }
                }
            }

            DeskPanel {
                objectName: "heatmapRankingPanel"
                width: parent.width
                title: "Sector ranking"
                DeskTable {
                    objectName: "heatmapDeskTable"
                    width: parent.width
                    shrinkWrap: true
                    rowHeight: 40
                    model: overview.sectors
                    rowTap: row => overview.select(row.sectorId)
                    columns: {
                        const all = [rankColumn, sectorColumn]
                        if (column.w >= 760)
                            all.push(stocksColumn, brokersColumn)
                        all.push(turnoverColumn, shareColumn)
                        if (column.w >= 1000)
                            all.push(boughtColumn, soldColumn)
                        all.push(buyShareColumn, netColumn)
                        return all
                    }
                }
            }
        }
    }

    DeskColumn {
        id: rankColumn
        label: "#"; width: 34
        cell: Component { DeskCellText { required property var row; text: String(overview.rankOf[row.sectorId] ?? ""); style: DeskText.numberSmall.color(DeskPalette.textMuted) } }
    }
    DeskColumn {
        id: sectorColumn
        label: "Sector"; flex: 3; sortRole: "sectorName"
        cell: Component { DeskCellText { required property var row; text: overview.shortName(row.sectorName); textFormat: Text.PlainText; style: DeskText.title } }
    }
    DeskColumn {
        id: stocksColumn
        label: "Stocks"; width: 64; numeric: true; sortRole: "stockCount"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: String(row.stockCount); style: DeskText.number } }
    }
    DeskColumn {
        id: brokersColumn
        label: "Brokers"; width: 80; numeric: true; sortRole: "brokerCount"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: String(row.brokerCount); style: DeskText.number } }
    }
    DeskColumn {
        id: turnoverColumn
        label: "Turnover"; width: 104; numeric: true; sortRole: "turnover"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.rupees(row.turnover); style: DeskText.number } }
    }
    DeskColumn {
        id: shareColumn
        label: "Share"; width: 64; numeric: true; sortRole: "turnover"
        tooltip: "Share of all turnover in this view"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: HeatmapFigures.shareText(row.turnover, overview.figures.turnover); style: DeskText.number } }
    }
    DeskColumn {
        id: boughtColumn
        label: "Bought"; width: 100; numeric: true; sortRole: "totalBuyAmount"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.rupees(row.totalBuyAmount); style: DeskText.numberSmall.color(DeskPalette.gain) } }
    }
    DeskColumn {
        id: soldColumn
        label: "Sold"; width: 100; numeric: true; sortRole: "totalSellAmount"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.rupees(row.totalSellAmount); style: DeskText.numberSmall.color(DeskPalette.loss) } }
    }
    DeskColumn {
        id: buyShareColumn
        label: "Buy share"; width: 110; numeric: true; sortRole: "buyShare"
        tooltip: "Bought units out of all units traded"
        cell: Component { Item { required property var row; HeatmapPressureCell { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; buyPct: parent.row.buyShare } } }
    }
    DeskColumn {
        id: netColumn
        label: "Net flow"; width: 108; numeric: true; sortRole: "netAmount"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: HeatmapFigures.signedRupees(row.netAmount); style: DeskText.number.color(overview.signColor(row.netAmount)) } }
    }
}
