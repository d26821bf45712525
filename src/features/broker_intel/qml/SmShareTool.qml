import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerIntel
import Tessaron.BrokerFlow
import Tessaron.SmartMoney

// The desktop body of the share screens on the smart-money frame: period,
// size tier (each with its count among all rows) and sector in the side
// pane, the chosen tier's rows by quantity, and the selected row's facts
// with the same stock's and the same broker's other big trades.
SmToolPage {
    id: tool
    objectName: "smShareTool"

    property bool buyers: true
    property string dateRange: ""
    // The chosen tier's rows in the server's order; the table gets them by quantity.
    property var shareRows: null
    // source counts all rows.
    property var source: null
    property string timeframe: "1D"
    property var sector: null
    property var tierChoices: []
    property int selectedTier: -1
    property var retryAction: null
    property var refreshAction: null
    property var timeframeAction: null
    property var sectorAction: null
    property var tierAction: null
    property var openAction: null

    readonly property color tone: buyers ? DeskPalette.gain : DeskPalette.loss
    readonly property string quantityLabel: buyers ? "Bought" : "Sold"
    readonly property string countWord: buyers ? "big buys" : "big sells"
    readonly property real shareScale: buyers ? 40 : 20
    readonly property var tierOptions: {
        void (source ? source.hasData : false)
        void (source ? source.dateRange : "")
        void (rows ? rows.count : 0)
        // "All sizes" has no dot; a tier's dot is its colour on the desk palette.
        return tierChoices.map(c => ({ value: c.tier, label: c.label, color: c.tier >= 0 ? DeskPalette.fromApp(c.tone) : undefined,
                                       count: source && !loading && !hasError ? source.tierCount(c.tier) : undefined }))
    }
    // Over all the given rows, in their order.
    readonly property var allRows: {
        void (rows ? rows.count : 0)
        void rowsRevision
        const list = []
        for (let i = 0; rows && i < rows.count; ++i)
            list.push(rows.get(i))
        return list
    }
    readonly property var summaryFigures: {
        const symbols = {}
        const brokers = {}
        let total = 0
        let top = null
        for (const r of allRows) {
            symbols[r.symbol] = true
            brokers[r.brokerId] = true
            total += r.quantity
            if (top === null || r.pctShare > top.pctShare)
                top = r
        }
        return { stocks: Object.keys(symbols).length, brokers: Object.keys(brokers).length, total: total, top: top }
    }

    function companyOf(symbol) {
        void (live.value ? live.value.revision : 0)
        const stock = live.value ? live.value.stock(symbol) : null
        return stock ? stock.companyName : ""
    }

    function othersOf(row, sameStock) {
        if (!row)
            return []
        return allRows.filter(r => r.key !== row.key && (sameStock ? r.symbol === row.symbol : r.brokerId === row.brokerId))
                      .sort((a, b) => b.pctShare - a.pctShare).slice(0, 5)
    }

    toolIcon: DeskToolIcon { icon: tool.buyers ? "trending-up" : "trending-down"; accent: tool.buyers ? DeskPalette.brandGreen : DeskPalette.loss }
    freshness: SmFreshness { dataDate: tool.dateRange }
    headerActions: [
        SmRefreshButton { objectName: "smShareRefresh"; pressAction: tool.refreshAction }
    ]
    retry: retryAction
    rows: byQuantity.rows
    keyRole: "key"
    symbolRole: "symbol"
    searchRoles: ["symbol", "brokerId", "brokerName"]
    searchHint: "Stock or broker"
    countLabel: (shown, all) => (shown === all ? "" : DeskFormat.whole(shown) + " of ") + DeskFormat.whole(all) + " " + countWord
    initialSort: quantityLabel
    emptyText: "0 " + countWord
    summary: summaryStrip
    summaryShown: rows !== null && rows.count > 0
    inspectorCaption: row => SmKit.brokerLabel(row.brokerId, row.brokerName)
    inspectorBody: extra

    side: [
        DeskPaneSection {
            title: "Period"
            DeskOptionList {
                objectName: "smSharePeriods"
                options: SmKit.periodOptions(["1D", "1W", "1M"])
                selected: tool.timeframe
                changeAction: v => { if (v !== tool.timeframe && tool.timeframeAction) tool.timeframeAction(v) }
            }
        },
        DeskPaneSection {
            title: "Size"
            DeskOptionList {
                objectName: "smShareTiers"
                options: tool.tierOptions
                selected: tool.selectedTier
                changeAction: v => { if (tool.tierAction) tool.tierAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sector"
            SmSectorList {
                objectName: "smShareSectors"
                selected: tool.sector
                selectAction: s => { if (tool.sectorAction) tool.sectorAction(s) }
            }
        }
    ]

    columnsFor: w => {
        const narrow = w < 640
        const all = [narrow ? narrowStockColumn : stockColumn, brokerColumn]
        if (!narrow)
            all.push(sizeColumn)
        all.push(quantityColumn, shareColumn)
        if (w >= 780)
            all.push(volColumn)
        if (w >= 960)
            all.push(ltpColumn, changeColumn)
        if (!narrow)
            all.push(openColumn)
        return all
    }

    SmStocksWatch { id: live }
    SmShareRowsByQuantity { id: byQuantity; source: tool.shareRows }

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
        label: "Broker"; flex: 4; sortKey: row => { const n = parseInt(row.brokerId, 10); return isNaN(n) ? 0 : n }
        cellFills: true
        cell: Component { SmBroker { required property var row; objectName: "smShareBroker"; brokerId: row.brokerId; brokerName: row.brokerName } }
    }
    DeskColumn {
        id: sizeColumn
        label: "Size"; width: 100; sortRole: "tierIndex"
        cell: Component {
            Item {
                required property var row
                implicitWidth: pill.implicitWidth
                implicitHeight: pill.implicitHeight
                SmPill { id: pill; anchors.verticalCenter: parent.verticalCenter; label: parent.row.tierChoiceLabel; color: DeskPalette.fromApp(parent.row.tierColour) }
            }
        }
    }
    DeskColumn {
        id: quantityColumn
        label: tool.quantityLabel; width: 92; numeric: true; sortRole: "quantity"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: DeskFormat.whole(row.quantity); style: DeskText.number.color(tool.tone) } }
    }
    DeskColumn {
        id: shareColumn
        label: "Share"; width: tool.tableWidth < 640 ? 78 : 100; numeric: true; sortRole: "pctShare"; tooltip: "Share of the stock's volume"
        cellFills: true
        cell: Component {
            Item {
                id: shareCell
                required property var row
                readonly property color tierTone: DeskPalette.fromApp(row.tierColour)
                implicitHeight: 20
                // Narrow: a dot in the tier's colour, the tier named on hover.
                Row {
                    objectName: "smShareDot"
                    visible: tool.tableWidth < 640
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: shareCell.tierTone }
                    AppText { text: shareCell.row.pctShare.toFixed(1) + "%"; style: DeskText.number }
                    HoverHandler { id: dotHover }
                    ToolTip.text: shareCell.row.tierChoiceLabel
                    ToolTip.delay: 400
                    ToolTip.visible: dotHover.hovered
                }
                Row {
                    visible: tool.tableWidth >= 640
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Rectangle {
                        objectName: "smShareTrack"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 34
                        height: 4
                        radius: 2
                        color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0.392, 0.455, 0.545, 0.09)
                        Rectangle {
                            objectName: "smShareFill"
                            height: parent.height
                            radius: 2
                            width: parent.width * SmKit.shareFill(shareCell.row.pctShare, tool.shareScale)
                            color: shareCell.tierTone
                        }
                    }
                    AppText { text: shareCell.row.pctShare.toFixed(1) + "%"; style: DeskText.number }
                }
            }
        }
    }
    DeskColumn {
        id: volColumn
        label: "Vol"; width: 100; numeric: true; sortRole: "totalVolume"
        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: DeskFormat.whole(row.totalVolume); style: DeskText.numberSmall } }
    }
    SmLtpColumn { id: ltpColumn; live: live.value }
    SmChangeColumn { id: changeColumn; live: live.value }
    SmOpenColumn { id: openColumn }

    SmStatStrip {
        id: summaryStrip
        objectName: "smShareSummary"
        items: [
            DeskStat { label: "Stocks"; value: DeskFormat.whole(tool.summaryFigures.stocks) },
            DeskStat { label: "Brokers"; value: DeskFormat.whole(tool.summaryFigures.brokers) },
            DeskStat { label: tool.quantityLabel; value: DeskFormat.compact(tool.summaryFigures.total); valueColor: tool.tone },
            DeskStat {
                implicitWidth: 0
                label: "Largest share"
                value: tool.summaryFigures.top ? tool.summaryFigures.top.pctShare.toFixed(1) + "%" : "-"
                sub: tool.summaryFigures.top ? tool.summaryFigures.top.symbol + " · " + tool.summaryFigures.top.brokerId : ""
            }
        ]
    }

    Component {
        id: extra
        Column {
            id: body
            objectName: "smShareExtra"
            property var row: null
            property var selectAction: null
            readonly property var sameStock: tool.othersOf(row, true)
            readonly property var sameBroker: tool.othersOf(row, false)
            function pick(other) {
                if (typeof body.selectAction === "function")
                    body.selectAction(other)
            }
            width: parent ? parent.width : 320
            spacing: 16

            Component { id: brokerTag; SmBrokerTag { brokerId: body.row ? body.row.brokerId : ""; tint: tool.tone } }
            Component {
                id: sizePill
                SmPill {
                    label: body.row ? body.row.tierChoiceLabel : ""
                    color: body.row ? DeskPalette.fromApp(body.row.tierColour) : DeskPalette.neutral
                    HoverHandler { id: pillHover }
                    ToolTip.text: body.row ? body.row.tierDescription : ""
                    ToolTip.visible: pillHover.hovered && ToolTip.text.length > 0
                }
            }

            SmFacts {
                objectName: "smShareFacts"
                width: parent.width
                facts: body.row ? [
                    { label: "Broker", valueView: brokerTag },
                    { label: tool.quantityLabel, value: DeskFormat.whole(body.row.quantity), color: tool.tone },
                    { label: "Stock vol", value: DeskFormat.whole(body.row.totalVolume) },
                    { label: "Share of vol", value: body.row.pctShare.toFixed(2) + "%" },
                    { label: "Size", valueView: sizePill }
                ].concat(body.row.date ? [{ label: "Date", value: DeskFormat.date(body.row.date) }] : []) : []
            }
            SmMiniList {
                objectName: "smShareSameStock"
                width: parent.width
                title: tool.buyers ? "Other big buyers" : "Other big sellers"
                rows: body.sameStock.map(other => ({ title: SmKit.brokerLabel(other.brokerId, other.brokerName), tag: other.brokerId,
                                                      value: other.pctShare.toFixed(1) + "%", valueColor: DeskPalette.fromApp(other.tierColour),
                                                      onTap: () => body.pick(other) }))
            }
            SmMiniList {
                objectName: "smShareSameBroker"
                width: parent.width
                title: body.row ? "Broker " + body.row.brokerId + (tool.buyers ? " also bought" : " also sold") : ""
                rows: body.sameBroker.map(other => ({ title: other.symbol, caption: DeskFormat.whole(other.quantity) + " units",
                                                       value: other.pctShare.toFixed(1) + "%", valueColor: DeskPalette.fromApp(other.tierColour),
                                                       onTap: () => body.pick(other) }))
            }
        }
    }
}
