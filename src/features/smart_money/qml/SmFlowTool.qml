import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.SmartMoney

// Brokers by stock over a period on the smart-money frame: who kept shares
// (buy side) or sold beyond their buys (sell side), for how much, with a
// footer and a scroll near the end (240 px) that load the next page.
//   SmFlowTool {
//       buySide: true; title: "Slow Accumulation"; icon: "hourglass"
//       entries: page.entries; byAmount: false; emptyText: "0 brokers buying"
//       loadMore: page.hasMore ? page.loadMore : null; hasMore: page.hasMore; loadingMore: page.loadingMore
//   }
SmToolPage {
    id: tool
    objectName: "smFlowTool"

    property bool buySide: true
    property string icon: "activity"
    // The page's AccDistEntry values.
    property var entries: []
    property bool byAmount: false
    property var loadMore: null
    property bool loadingMore: false
    property bool hasMore: false

    readonly property color tone: buySide ? DeskPalette.gain : DeskPalette.loss
    readonly property string unitsLabel: buySide ? "Shares kept" : "Extra sold"
    readonly property string amountLabel: buySide ? "Money kept" : "Money out"
    readonly property string countWord: buySide ? "brokers buying" : "brokers selling"
    readonly property alias flow: flow

    function companyOf(symbol) {
        void (live.value ? live.value.revision : 0)
        const stock = live.value ? live.value.stock(symbol) : null
        return stock ? stock.companyName : ""
    }

    function vsAverage(row) {
        if (!live.value)
            return null
        const ltp = live.value.ltp(row.symbol)
        if (ltp === null || !(ltp > 0) || !(row.average > 0))
            return null
        return (ltp - row.average) / row.average * 100
    }

    // The table's list near its end asks for the next page, once per load.
    function checkNearEnd() {
        const list = tool.scrollList
        if (typeof loadMore !== "function" || !hasMore || loadingMore || !list)
            return
        if (list.contentHeight - (list.contentY + list.height) <= 240)
            loadMore()
    }

    SmFlowRows {
        id: flow
        entries: tool.entries
        buySide: tool.buySide
        byAmount: tool.byAmount
    }
    SmStocksWatch { id: live }
    Connections {
        target: tool.scrollList
        ignoreUnknownSignals: true
        function onContentYChanged() { tool.checkNearEnd() }
    }

    toolIcon: DeskToolIcon { icon: tool.icon }
    rows: flow.rows
    keyRole: "key"
    symbolRole: "symbol"
    searchRoles: ["symbol", "brokerId", "brokerName"]
    searchHint: "Stock or broker"
    countLabel: (shown, all) => (shown === all ? "" : DeskFormat.whole(shown) + " of ") + DeskFormat.whole(all) + (hasMore ? "+" : "") + " " + countWord
    initialSort: byAmount ? amountLabel : unitsLabel
    summary: summaryStrip
    summaryShown: flow.count > 0
    footer: hasMore || loadingMore ? loadMoreFooter : null
    inspectorCaption: row => SmKit.brokerLabel(row.brokerId, row.brokerName)
    inspectorBody: extra

    columnsFor: w => {
        const narrow = w < 640
        const all = [narrow ? narrowStockColumn : stockColumn, brokerColumn, unitsColumn, amountColumn]
        if (!narrow)
            all.push(percentColumn, averageColumn)
        if (w >= 820)
            all.push(boughtColumn, soldColumn)
        if (w >= 1000)
            all.push(ltpColumn, vsColumn)
        if (!narrow)
            all.push(openColumn)
        return all
    }

    component Stock: SmStockCell {
        required property var row
        symbol: row.symbol
        caption: tool.companyOf(row.symbol)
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
        id: brokerColumn
        label: "Broker"; flex: 4; sortRole: "brokerNumber"
        cellFills: true
        cell: Component { SmBroker { required property var row; objectName: "smFlowBroker"; brokerId: row.brokerId; brokerName: row.brokerName } }
    }
    DeskColumn {
        id: unitsColumn
        objectName: "smFlowUnits"
        label: tool.unitsLabel; width: 96; numeric: true; sortRole: "units"
        tooltip: tool.buySide ? "Bought minus sold" : "Sold minus bought"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: DeskFormat.whole(row.units); style: DeskText.number.color(tool.tone) } }
    }
    DeskColumn {
        id: amountColumn
        label: tool.amountLabel; width: 100; numeric: true; sortKey: row => row.amount > 0 ? row.amount : null
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: DeskFormat.rupees(row.amount); style: DeskText.number.color(tool.tone) } }
    }
    DeskColumn {
        id: percentColumn
        label: tool.buySide ? "Kept %" : "Extra %"; width: 70; numeric: true; sortRole: "percent"
        tooltip: tool.buySide ? "Share of the bought units still held" : "Share of the sold units not bought back"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.percent.toFixed(1) + "%"; style: DeskText.numberSmall } }
    }
    DeskColumn {
        id: averageColumn
        label: tool.buySide ? "Avg buy" : "Avg sell"; width: 84; numeric: true; sortKey: row => row.average > 0 ? row.average : null
        cellFills: true
        cell: Component {
            Item {
                required property var row
                implicitHeight: 20
                DeskCellText { anchors.fill: parent; visible: row.average > 0; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: visible ? DeskFormat.price(row.average) : ""; style: DeskText.numberSmall }
                SmMissing { anchors.fill: parent; visible: !(row.average > 0) }
            }
        }
    }
    DeskColumn {
        id: boughtColumn
        label: "Bought"; width: 90; numeric: true; sortRole: "buyQty"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: DeskFormat.whole(row.buyQty); style: DeskText.numberSmall } }
    }
    DeskColumn {
        id: soldColumn
        label: "Sold"; width: 90; numeric: true; sortRole: "sellQty"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: DeskFormat.whole(row.sellQty); style: DeskText.numberSmall } }
    }
    SmLtpColumn { id: ltpColumn; live: live.value }
    DeskColumn {
        id: vsColumn
        label: "vs avg"; width: 78; numeric: true; sortKey: row => tool.vsAverage(row)
        tooltip: tool.buySide ? "LTP against the avg buy" : "LTP against the avg sell"
        cellFills: true
        cell: Component {
            Item {
                required property var row
                readonly property var value: { void (live.value ? live.value.revision : 0); return tool.vsAverage(row) }
                implicitHeight: 20
                DeskChangeText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; visible: parent.value !== null; value: parent.value; textStyle: DeskText.numberSmall }
                SmMissing { anchors.fill: parent; visible: parent.value === null }
            }
        }
    }
    SmOpenColumn { id: openColumn }

    SmStatStrip {
        id: summaryStrip
        objectName: "smFlowSummary"
        items: [
            DeskStat { label: "Stocks"; value: DeskFormat.whole(flow.stockCount) },
            DeskStat { label: "Brokers"; value: DeskFormat.whole(flow.brokerCount) },
            DeskStat { label: tool.unitsLabel; value: DeskFormat.compact(flow.unitsTotal); valueColor: tool.tone },
            DeskStat { label: tool.amountLabel; value: DeskFormat.rupees(flow.amountTotal); valueColor: tool.tone }
        ]
    }

    Item {
        id: loadMoreFooter
        objectName: "smFlowLoadMore"
        implicitHeight: 30
        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: tool.loadingMore
            BusyIndicator { width: 12; height: 12; running: parent.visible; palette.dark: "#009E72" }
            AppText { text: "Loading"; style: DeskText.caption }
        }
        DeskButton {
            objectName: "smFlowLoadMoreButton"
            anchors.centerIn: parent
            visible: !tool.loadingMore && typeof tool.loadMore === "function"
            compact: true
            label: "Load more"
            icon: "chevrons-down"
            pressAction: visible ? tool.loadMore : null
        }
    }

    Component {
        id: extra
        SmFlowInspector {
            owner: tool
        }
    }
}
