import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerIntel
import Tessaron.SmartMoney

// The desktop body of the broker dominance page, on the smart-money frame:
// the five filters, the stocks by lead (largest first), a summary strip and
// the selected stock's top buyers against its top sellers.
SmToolPage {
    id: view
    objectName: "smDominanceView"

    property string dateRange: ""
    property string timeframe: "1D"
    property var timeframeAction: null
    property var sector: null
    property var sectorAction: null
    // 0 top 5, 1 top 10.
    property int group: 0
    property var groupAction: null
    // -1 both sides, 0 buyers, 1 sellers.
    property int dominanceSide: -1
    property var sideAction: null
    // Position of the minimum lead: 1.5×, 2×, 3×, 4×, 5×.
    property int ratio: 0
    property var ratioAction: null
    property var refreshAction: null

    readonly property string groupLabel: group === 1 ? "Top 10" : "Top 5"

    function sideColor(row) {
        return row.balanced ? DeskPalette.neutral : row.sellersLead ? DeskPalette.loss : DeskPalette.gain
    }

    // The company name from the live list, else the row's own sector.
    function captionOf(row) {
        void (live.value ? live.value.revision : 0)
        const stock = live.value ? live.value.stock(row.symbol) : null
        return stock ? stock.companyName : row.sector
    }

    title: "Broker Dominance"
    toolIcon: SmSvgToolIcon { svg: "/qt/qml/Tessaron/BrokerDominance/assets/images/icons/broker_dominance.svg" }
    freshness: SmFreshness { dataDate: view.dateRange }
    headerActions: [
        SmRefreshButton { objectName: "smDominanceRefresh"; pressAction: view.refreshAction }
    ]
    retry: refreshAction
    keyRole: "symbol"
    symbolRole: "symbol"
    searchRoles: ["symbol", "sector"]
    searchHint: "Stock"
    countLabel: (shown, all) => (shown === all ? String(all) : shown + " of " + all) + " stocks"
    initialSort: "Lead"
    emptyText: "0 stocks"
    inspectorCaption: row => "Dominance"
    inspectorBody: breakdown
    summary: summaryStrip
    summaryShown: rows !== null && rows.count > 0

    side: [
        DeskPaneSection {
            title: "Period"
            DeskOptionList {
                objectName: "smDominancePeriods"
                options: SmKit.periodOptions(["1D", "3D", "1W", "1M"])
                selected: view.timeframe
                changeAction: v => { if (v !== view.timeframe && view.timeframeAction) view.timeframeAction(v) }
            }
        },
        DeskPaneSection {
            title: "Brokers"
            DeskSegmented {
                objectName: "smDominanceGroups"
                dense: true
                values: [0, 1]
                labelOf: v => v === 1 ? "Top 10" : "Top 5"
                selected: view.group
                changeAction: v => { if (view.groupAction) view.groupAction(v) }
            }
        },
        DeskPaneSection {
            title: "In control"
            DeskSegmented {
                objectName: "smDominanceSides"
                dense: true
                values: [-1, 0, 1]
                labelOf: v => v === 0 ? "Buyers" : v === 1 ? "Sellers" : "Both"
                selected: view.dominanceSide
                changeAction: v => { if (view.sideAction) view.sideAction(v) }
            }
        },
        DeskPaneSection {
            title: "Min lead"
            DeskSegmented {
                objectName: "smDominanceRatios"
                dense: true
                values: [0, 1, 2, 3, 4]
                labelOf: v => ["1.5×", "2×", "3×", "4×", "5×"][v]
                selected: view.ratio
                changeAction: v => { if (view.ratioAction) view.ratioAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sector"
            SmSectorList {
                objectName: "smDominanceSectors"
                selected: view.sector
                selectAction: s => { if (view.sectorAction) view.sectorAction(s) }
            }
        }
    ]

    columnsFor: w => {
        const all = [w < 640 ? narrowStockColumn : stockColumn, controlColumn, leadColumn, boughtColumn, soldColumn]
        if (w >= 760)
            all.push(volColumn)
        if (w >= 860)
            all.push(shareColumn)
        if (w >= 1030)
            all.push(ltpColumn, changeColumn)
        if (w >= 640)
            all.push(openColumn)
        return all
    }

    SmStocksWatch { id: live }

    component Stock: SmStockCell {
        required property var row
        symbol: row.symbol
        caption: view.captionOf(row)
    }
    DeskColumn {
        id: stockColumn
        label: "Stock"; flex: 4; sortRole: "symbol"
        cellFills: true
        cell: Component { Stock {} }
    }
    DeskColumn {
        id: narrowStockColumn
        label: "Stock"; flex: 4; sortRole: "symbol"
        cellFills: true
        cell: Component { Stock { compact: true } }
    }
    DeskColumn {
        id: controlColumn
        label: "In control"; width: 92; sortKey: row => row.sellersLead ? 1 : 0
        cell: Component {
            Item {
                required property var row
                implicitWidth: pill.implicitWidth
                implicitHeight: pill.implicitHeight
                SmPill { id: pill; anchors.verticalCenter: parent.verticalCenter; label: parent.row.sideLabel; color: view.sideColor(parent.row) }
            }
        }
    }
    DeskColumn {
        id: leadColumn
        objectName: "smDominanceLead"
        label: "Lead"; width: 70; numeric: true; sortRole: "ratio"; tooltip: "Bigger side over the smaller side"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.ratioText; style: DeskText.number.weight(700).color(view.sideColor(row)) } }
    }
    DeskColumn {
        id: boughtColumn
        label: "Top bought"; width: 96; numeric: true; sortRole: "topBuyersBuyQty"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: DeskFormat.whole(row.topBuyersBuyQty); style: DeskText.number.color(DeskPalette.gain) } }
    }
    DeskColumn {
        id: soldColumn
        label: "Top sold"; width: 96; numeric: true; sortRole: "topSellersSellQty"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: DeskFormat.whole(row.topSellersSellQty); style: DeskText.number.color(DeskPalette.loss) } }
    }
    DeskColumn {
        id: volColumn
        label: "Vol"; width: 104; numeric: true; sortRole: "totalVol"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: DeskFormat.whole(row.totalVol); style: DeskText.numberSmall } }
    }
    DeskColumn {
        id: shareColumn
        label: "Top share"; width: 86; numeric: true; sortRole: "topShare"; tooltip: "Top brokers' share of all trading"
        cellFills: true
        cell: Component {
            Item {
                required property var row
                implicitHeight: 20
                DeskCellText { anchors.fill: parent; visible: row.topShare !== null; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: visible ? Math.round(row.topShare) + "%" : ""; style: DeskText.numberSmall }
                SmMissing { anchors.fill: parent; visible: row.topShare === null }
            }
        }
    }
    SmLtpColumn { id: ltpColumn; live: live.value }
    SmChangeColumn { id: changeColumn; live: live.value }
    SmOpenColumn { id: openColumn }

    // Over the rows by lead, largest first, as the table first shows them.
    readonly property var counts: {
        void (view.rows ? view.rows.count : 0)
        void view.rowsRevision
        let buyers = 0
        let top = null
        const n = view.rows ? view.rows.count : 0
        for (let i = 0; i < n; ++i) {
            const r = view.rows.get(i)
            if (!r.sellersLead)
                ++buyers
            if (!isNaN(r.ratio) && (top === null || r.ratio > top.ratio))
                top = r
        }
        return { buyers: buyers, sellers: n - buyers, top: top }
    }

    SmStatStrip {
        id: summaryStrip
        objectName: "smDominanceSummary"
        items: [
            DeskStat { label: "Stocks"; value: DeskFormat.whole(view.rows ? view.rows.count : 0) },
            DeskStat { label: "Buyers lead"; value: DeskFormat.whole(view.counts.buyers); valueColor: DeskPalette.gain },
            DeskStat { label: "Sellers lead"; value: DeskFormat.whole(view.counts.sellers); valueColor: DeskPalette.loss },
            DeskStat {
                implicitWidth: 0
                label: "Biggest lead"
                value: view.counts.top ? view.counts.top.ratioText : "-"
                sub: view.counts.top ? view.counts.top.symbol + " · " + view.counts.top.sideLabel.toLowerCase() : ""
            }
        ]
    }

    Component {
        id: breakdown
        SmDominanceBreakdown {
            groupLabel: view.groupLabel
            tone: row ? view.sideColor(row) : DeskPalette.neutral
        }
    }
}
