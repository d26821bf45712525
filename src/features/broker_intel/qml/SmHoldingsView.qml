import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerIntel
import Tessaron.SmartMoney

// The desktop body of the aggressive-holdings page on the smart-money frame:
// threshold and sort in the side pane (the server sorts), the stocks with
// their share of float and valuation figures in the table, the selected
// stock's holding facts in the inspector.
SmToolPage {
    id: view
    objectName: "smHoldingsView"

    // HoldingThreshold and HoldingSort as their indexes.
    property int threshold: 0
    property int sort: 0
    property var thresholdAction: null
    property var sortAction: null
    property var refreshAction: null

    readonly property var summaryFigures: figures.summary

    // The row's price, else the live one; null when neither is known.
    function priceOf(row) {
        if (row.ltp !== null && row.ltp !== undefined)
            return row.ltp
        void (live.value ? live.value.revision : 0)
        return live.value ? live.value.ltp(row.symbol) : null
    }
    function companyOf(symbol) {
        void (live.value ? live.value.revision : 0)
        const stock = live.value ? live.value.stock(symbol) : null
        return stock ? stock.companyName : ""
    }
    function fixed(value) {
        return value === null || value === undefined ? "-" : DeskFormat.price(value)
    }

    title: "Aggressive Holdings"
    toolIcon: SmSvgToolIcon { svg: "/qt/qml/Tessaron/BrokerIntel/assets/images/icons/aggressive_holding.svg" }
    freshness: DeskFreshness { live: false; asOf: "Past year" }
    headerActions: [
        SmRefreshButton { objectName: "smHoldingsRefresh"; pressAction: view.refreshAction }
    ]
    retry: refreshAction
    keyRole: "symbol"
    symbolRole: "symbol"
    searchRoles: ["symbol"]
    companyNames: live.value
    searchHint: "Stock"
    countLabel: (shown, all) => (shown === all ? "" : shown + " of ") + all + " stocks"
    emptyText: "0 stocks"
    summary: summaryStrip
    summaryShown: rows !== null && rows.count > 0
    inspectorCaption: row => "Holding"
    inspectorBody: facts

    side: [
        DeskPaneSection {
            title: "Shares kept"
            DeskOptionList {
                objectName: "smHoldingsThresholds"
                options: [{ value: 0, label: "5L+ units" }, { value: 1, label: "7L+ units" }, { value: 2, label: "10L+ units" }]
                selected: view.threshold
                changeAction: v => { if (view.thresholdAction) view.thresholdAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sort"
            DeskOptionList {
                objectName: "smHoldingsSorts"
                options: [{ value: 0, label: "Most shares kept" }, { value: 1, label: "Lowest PBV" },
                    { value: 2, label: "Highest EPS" }, { value: 3, label: "Most floated shares" }]
                selected: view.sort
                changeAction: v => { if (v !== view.sort && view.sortAction) view.sortAction(v) }
            }
        }
    ]

    columnsFor: w => {
        const narrow = w < 640
        const all = [narrow ? narrowStockColumn : stockColumn, keptColumn, ofFloatColumn, priceColumn, pbvColumn, epsColumn]
        if (w >= 760)
            all.push(floatColumn)
        if (w >= 880)
            all.push(capColumn)
        if (w >= 980)
            all.push(changeColumn)
        if (!narrow)
            all.push(openColumn)
        return all
    }

    SmStocksWatch { id: live }
    SmHoldingFigures { id: figures; source: view.rows }

    component Figure: DeskCellText {
        required property var row
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    component Stock: SmStockCell {
        required property var row
        symbol: row.symbol
        caption: view.companyOf(row.symbol)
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
        id: keptColumn
        label: "Shares kept"; width: 108; numeric: true; sortRole: "accUnits"
        tooltip: "Bought minus sold, all brokers, past year"
        cell: Component { Figure { text: DeskFormat.whole(row.accUnits); style: DeskText.number.color(DeskPalette.gain) } }
    }
    DeskColumn {
        id: ofFloatColumn
        label: "Of float"; width: 76; numeric: true; sortRole: "ofFloat"
        cell: Component {
            Item {
                required property var row
                implicitHeight: 20
                Figure { anchors.fill: parent; row: parent.row; visible: row.ofFloat !== null; text: visible ? row.ofFloat.toFixed(1) + "%" : ""; style: DeskText.numberSmall.color(DeskPalette.text) }
                SmMissing { anchors.fill: parent; visible: parent.row.ofFloat === null }
            }
        }
    }
    DeskColumn {
        id: priceColumn
        label: "LTP"; width: 84; numeric: true; sortKey: row => view.priceOf(row)
        cell: Component {
            Item {
                required property var row
                readonly property var price: view.priceOf(row)
                implicitHeight: 20
                Figure { anchors.fill: parent; row: parent.row; visible: parent.price !== null; text: visible ? DeskFormat.price(parent.price) : ""; style: DeskText.number }
                SmMissing { anchors.fill: parent; visible: parent.price === null }
            }
        }
    }
    DeskColumn {
        id: pbvColumn
        label: "PBV"; width: 62; numeric: true; sortRole: "pbv"
        cell: Component {
            Item {
                required property var row
                implicitHeight: 20
                Figure { anchors.fill: parent; row: parent.row; visible: row.pbv !== null; text: view.fixed(row.pbv); style: DeskText.number.color(DeskPalette.text) }
                SmMissing { anchors.fill: parent; visible: parent.row.pbv === null }
            }
        }
    }
    DeskColumn {
        id: epsColumn
        label: "EPS"; width: 70; numeric: true; sortRole: "eps"
        cell: Component {
            Item {
                required property var row
                implicitHeight: 20
                Figure { anchors.fill: parent; row: parent.row; visible: row.eps !== null; text: view.fixed(row.eps); style: DeskText.number.color(row.eps !== null && row.eps < 0 ? DeskPalette.loss : DeskPalette.text) }
                SmMissing { anchors.fill: parent; visible: parent.row.eps === null }
            }
        }
    }
    DeskColumn {
        id: floatColumn
        label: "Float"; width: 96; numeric: true; sortRole: "floatedShares"
        cell: Component {
            Item {
                required property var row
                implicitHeight: 20
                Figure { anchors.fill: parent; row: parent.row; visible: row.floatedShares !== null; text: visible ? DeskFormat.compact(row.floatedShares) : ""; style: DeskText.number }
                SmMissing { anchors.fill: parent; visible: parent.row.floatedShares === null }
            }
        }
    }
    DeskColumn {
        id: capColumn
        label: "Market cap"; width: 108; numeric: true; sortRole: "marketCap"
        cell: Component {
            Item {
                required property var row
                implicitHeight: 20
                Figure { anchors.fill: parent; row: parent.row; visible: row.marketCap !== null; text: visible ? DeskFormat.rupees(row.marketCap) : ""; style: DeskText.number }
                SmMissing { anchors.fill: parent; visible: parent.row.marketCap === null }
            }
        }
    }
    SmChangeColumn { id: changeColumn; live: live.value }
    SmOpenColumn { id: openColumn }

    SmStatStrip {
        id: summaryStrip
        objectName: "smHoldingsSummary"
        items: [
            DeskStat { label: "Stocks"; value: DeskFormat.whole(view.summaryFigures.stocks) },
            DeskStat { label: "Shares kept"; value: DeskFormat.compact(view.summaryFigures.kept); valueColor: DeskPalette.gain },
            DeskStat {
                // The strip gives each figure its width; the caption that
                // comes and goes with the rows does not size it.
                implicitWidth: 0
                label: "Most of float"
                value: view.summaryFigures.mostOfFloat === null ? "-" : view.summaryFigures.mostOfFloat.toFixed(1) + "%"
                sub: view.summaryFigures.mostOfFloat === null ? "" : view.summaryFigures.mostOfFloatSymbol
            },
            DeskStat { label: "Median PBV"; value: view.fixed(view.summaryFigures.medianPbv) }
        ]
    }

    Component {
        id: facts
        SmFacts {
            id: box
            objectName: "smHoldingsFacts"
            property var row: null
            width: parent ? parent.width : 320
            readonly property var price: row ? view.priceOf(row) : null
            facts: row ? [
                { label: "Shares kept", value: DeskFormat.whole(row.accUnits), color: DeskPalette.gain }
            ].concat(price !== null && price > 0 ? [{ label: "Worth at LTP", value: DeskFormat.rupees(row.accUnits * price) }] : [])
             .concat([
                { label: "Of float", value: row.ofFloat === null ? "-" : row.ofFloat.toFixed(2) + "%" },
                { label: "Float", value: row.floatedShares === null ? "-" : DeskFormat.whole(row.floatedShares) },
                { label: "PBV", value: view.fixed(row.pbv) },
                { label: "EPS", value: row.eps === null ? "-" : DeskFormat.amount(row.eps), color: row.eps !== null && row.eps < 0 ? DeskPalette.loss : undefined },
                { label: "Market cap", value: row.marketCap === null ? "-" : DeskFormat.rupees(row.marketCap) }
            ]) : []
        }
    }
}
