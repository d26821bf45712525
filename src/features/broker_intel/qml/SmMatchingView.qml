import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.BrokerIntel
import Tessaron.SmartMoney

// The desktop body of the matching buy/sell page on the smart-money frame:
// size band and sector in the side pane, the pairs by units matched with
// both brokers, and the selected pair's facts with the same stock's and the
// same buyer's other pairs in the inspector.
SmToolPage {
    id: view
    objectName: "smMatchingView"

    // The notifier's pairs, in the server's order; the table takes them by units.
    property var pairs: null
    // MatchingBand as its index.
    property int band: 3
    property var sector: null
    property var bandAction: null
    property var sectorAction: null
    property var refreshAction: null

    readonly property var summaryFigures: sorted.summary
    readonly property alias sortedPairs: sorted

    function brokerNumber(id) {
        return /^\s*\d+\s*$/.test(id) ? parseInt(id, 10) : 0
    }
    function companyOf(symbol) {
        void (live.value ? live.value.revision : 0)
        const stock = live.value ? live.value.stock(symbol) : null
        return stock ? stock.companyName : ""
    }

    title: "Matching Buy/Sell"
    toolIcon: DeskToolIcon { icon: "scale" }
    freshness: DeskFreshness { live: false; asOf: sorted.latestDate === null ? "" : DeskFormat.day(sorted.latestDate) }
    headerActions: [
        SmRefreshButton { objectName: "smMatchingRefresh"; pressAction: view.refreshAction }
    ]
    retry: refreshAction
    rows: pairs ? sorted.rows : null
    keyRole: "key"
    symbolRole: "symbol"
    searchRoles: ["symbol", "buyBrokerId", "buyBrokerName", "sellBrokerId", "sellBrokerName"]
    searchHint: "Stock or broker"
    countLabel: (shown, all) => (shown === all ? "" : shown + " of ") + all + " matched pairs"
    initialSort: "Units"
    emptyText: "0 matched pairs"
    summary: summaryStrip
    summaryShown: rows !== null && rows.count > 0
    inspectorCaption: row => "Matched pair"
    inspectorBody: pairBody

    side: [
        DeskPaneSection {
            title: "Units matched"
            DeskOptionList {
                objectName: "smMatchingBands"
                options: [{ value: 3, label: "Any size" }, { value: 0, label: "4K to 11K" },
                    { value: 1, label: "11K to 25K" }, { value: 2, label: "25K and up" }]
                selected: view.band
                changeAction: v => { if (view.bandAction) view.bandAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sector"
            SmSectorList {
                objectName: "smMatchingSectors"
                selected: view.sector
                selectAction: v => { if (view.sectorAction) view.sectorAction(v) }
            }
        }
    ]

    columnsFor: w => {
        const narrow = w < 640
        const all = [w < 560 ? narrowStockColumn : stockColumn]
        if (narrow)
            all.push(pairColumn)
        else
            all.push(buyerColumn, sellerColumn)
        all.push(unitsColumn, valueColumn)
        if (w >= 840)
            all.push(avgColumn)
        if (w >= 920)
            all.push(gapColumn)
        if (w >= 1080)
            all.push(ltpColumn, changeColumn)
        if (!narrow)
            all.push(openColumn)
        return all
    }

    SmStocksWatch { id: live }
    SmMatchingPairs { id: sorted; source: view.pairs }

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
        label: "Stock"; flex: 3; sortRole: "symbol"
        cellFills: true
        cell: Component { Stock {} }
    }
    DeskColumn {
        id: narrowStockColumn
        label: "Stock"; flex: 3; sortRole: "symbol"
        cellFills: true
        cell: Component { Stock { compact: true } }
    }
    DeskColumn {
        id: pairColumn
        label: "Buyer → Seller"; width: 118; sortKey: row => view.brokerNumber(row.buyBrokerId)
        cell: Component {
            SmBrokerPair {
                required property var row
                buyerId: row.buyBrokerId; buyerName: row.buyBrokerName
                sellerId: row.sellBrokerId; sellerName: row.sellBrokerName
            }
        }
    }
    DeskColumn {
        id: buyerColumn
        label: "Buyer"; flex: 4; sortKey: row => view.brokerNumber(row.buyBrokerId)
        cellFills: true
        cell: Component { SmBroker { required property var row; objectName: "smMatchingBuyer"; brokerId: row.buyBrokerId; brokerName: row.buyBrokerName; color: DeskPalette.gain } }
    }
    DeskColumn {
        id: sellerColumn
        label: "Seller"; flex: 4; sortKey: row => view.brokerNumber(row.sellBrokerId)
        cellFills: true
        cell: Component { SmBroker { required property var row; objectName: "smMatchingSeller"; brokerId: row.sellBrokerId; brokerName: row.sellBrokerName; color: DeskPalette.loss } }
    }
    DeskColumn {
        id: unitsColumn
        label: "Units"; width: 84; numeric: true; sortRole: "matchedUnits"
        cell: Component { Figure { text: DeskFormat.whole(row.matchedUnits); style: DeskText.number } }
    }
    DeskColumn {
        id: valueColumn
        label: "Value"; width: 100; numeric: true; sortRole: "valueRs"
        cell: Component { Figure { text: DeskFormat.rupees(row.valueRs); style: DeskText.numberSmall.color(DeskPalette.text) } }
    }
    DeskColumn {
        id: avgColumn
        label: "Avg price"; width: 86; numeric: true; sortRole: "avgPrice"
        cell: Component {
            Item {
                required property var row
                implicitHeight: 20
                Figure { anchors.fill: parent; row: parent.row; visible: row.avgPrice !== null; text: visible ? DeskFormat.price(row.avgPrice) : ""; style: DeskText.number }
                SmMissing { anchors.fill: parent; visible: parent.row.avgPrice === null }
            }
        }
    }
    DeskColumn {
        id: gapColumn
        label: "Gap"; width: 64; numeric: true; sortRole: "tolerancePct"
        tooltip: "Gap between bought and sold units"
        cell: Component { Figure { text: row.tolerancePct.toFixed(1) + "%"; style: DeskText.number } }
    }
    SmLtpColumn { id: ltpColumn; live: live.value }
    SmChangeColumn { id: changeColumn; live: live.value }
    SmOpenColumn { id: openColumn }

    SmStatStrip {
        id: summaryStrip
        objectName: "smMatchingSummary"
        items: [
            DeskStat { label: "Stocks"; value: DeskFormat.whole(view.summaryFigures.stocks) },
            DeskStat { label: "Units"; value: DeskFormat.compact(view.summaryFigures.units) },
            DeskStat { label: "Value"; value: DeskFormat.rupees(view.summaryFigures.value) },
            DeskStat {
                // The strip gives each figure its width; the caption that
                // comes and goes with the rows does not size it.
                implicitWidth: 0
                label: "Biggest pair"
                value: view.summaryFigures.biggestValue === null ? "-" : DeskFormat.rupees(view.summaryFigures.biggestValue)
                sub: view.summaryFigures.biggestCaption
            }
        ]
    }

    component BrokerValue: Row {
        property string brokerId
        property string brokerName
        property color tone
        spacing: 8
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: SmKit.brokerLabel(parent.brokerId, parent.brokerName)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            width: Math.min(implicitWidth, 180)
            style: DeskText.label.color(DeskPalette.text)
        }
        SmBrokerTag { anchors.verticalCenter: parent.verticalCenter; brokerId: parent.brokerId; tint: parent.tone }
    }

    Component {
        id: pairBody
        Column {
            id: body
            objectName: "smMatchingExtra"
            property var row: null
            property var selectAction: null
            readonly property var sameStock: { void view.summaryFigures; return row ? sorted.sameStock(row.key) : [] }
            readonly property var sameBuyer: { void view.summaryFigures; return row ? sorted.sameBuyer(row.key) : [] }
            function pick(pair) {
                if (typeof body.selectAction === "function")
                    body.selectAction(pair)
            }
            width: parent ? parent.width : 320
            spacing: 16

            Component { id: buyerValue; BrokerValue { brokerId: body.row ? body.row.buyBrokerId : ""; brokerName: body.row ? body.row.buyBrokerName : ""; tone: DeskPalette.gain } }
            Component { id: sellerValue; BrokerValue { brokerId: body.row ? body.row.sellBrokerId : ""; brokerName: body.row ? body.row.sellBrokerName : ""; tone: DeskPalette.loss } }

            SmFacts {
                objectName: "smMatchingFacts"
                width: parent.width
                facts: body.row ? [
                    { label: "Buyer", valueView: buyerValue },
                    { label: "Seller", valueView: sellerValue },
                    { label: "Units", value: DeskFormat.whole(body.row.matchedUnits) },
                    { label: "Value", value: DeskFormat.rupees(body.row.valueRs) }
                ].concat(body.row.avgPrice !== null ? [{ label: "Avg price", value: DeskFormat.price(body.row.avgPrice) }] : [])
                 .concat([{ label: "Gap", value: body.row.tolerancePct.toFixed(1) + "%" }])
                 .concat(body.row.date !== null ? [{ label: "Date", value: DeskFormat.date(body.row.date) }] : []) : []
            }
            SmMiniList {
                objectName: "smMatchingSameStock"
                width: parent.width
                title: body.row ? "Other pairs in " + body.row.symbol : ""
                rows: body.sameStock.map(line => ({ title: line.title, caption: line.caption, value: DeskFormat.whole(line.units),
                                                    onTap: () => body.pick(line.pair) }))
            }
            SmMiniList {
                objectName: "smMatchingSameBuyer"
                width: parent.width
                title: body.row ? "Broker " + body.row.buyBrokerId + " in other pairs" : ""
                rows: body.sameBuyer.map(line => ({ title: line.title, caption: line.caption, value: DeskFormat.whole(line.units),
                                                    valueColor: line.bought ? DeskPalette.gain : DeskPalette.loss,
                                                    onTap: () => body.pick(line.pair) }))
            }
        }
    }
}
