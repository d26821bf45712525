import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerIntel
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
        return tierChoices.map(c => ({ value: c.tier, label: c.label, color: c.tone,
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
        const all = [stockColumn, brokerColumn]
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

    DeskColumn {
        id: stockColumn
        label: "Stock"; flex: 3; sortRole: "symbol"
        cell: Component { DeskStockNameCell { required property var row; symbol: row.symbol } }
    }
    DeskColumn {
        id: brokerColumn
        label: "Broker"; flex: 4; sortKey: row => { const n = parseInt(row.brokerId, 10); return isNaN(n) ? 0 : n }
        cellFills: true
        cell: Component {
            Item {
                required property var row
                implicitHeight: 24
                SmBrokerTag { id: tag; anchors.verticalCenter: parent.verticalCenter; brokerId: parent.row.brokerId }
                AppText {
                    objectName: "smShareBroker"
                    anchors.left: tag.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: SmKit.brokerLabel(parent.row.brokerId, parent.row.brokerName)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    style: DeskText.body
                }
            }
        }
    }
    DeskColumn {
        id: sizeColumn
        label: "Size"; width: 100; sortRole: "tierIndex"
        cell: Component {
            Item {
                required property var row
                implicitWidth: pill.implicitWidth
                implicitHeight: pill.implicitHeight
                TierBadge { id: pill; anchors.verticalCenter: parent.verticalCenter; text: parent.row.tierChoiceLabel; tone: parent.row.tierColour }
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
                required property var row
                implicitHeight: 20
                Row {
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
                            width: parent.width * SmKit.shareFill(row.pctShare, tool.shareScale)
                            color: row.tierColour
                        }
                    }
                    AppText { text: row.pctShare.toFixed(1) + "%"; style: DeskText.number }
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

    Row {
        id: summaryStrip
        objectName: "smShareSummary"
        spacing: 28
        height: 52
        DeskStat { label: "Stocks"; value: DeskFormat.whole(tool.summaryFigures.stocks) }
        DeskStat { label: "Brokers"; value: DeskFormat.whole(tool.summaryFigures.brokers) }
        DeskStat { label: tool.quantityLabel; value: DeskFormat.compact(tool.summaryFigures.total); valueColor: tool.tone }
        DeskStat {
            label: "Largest share"
            value: tool.summaryFigures.top ? tool.summaryFigures.top.pctShare.toFixed(1) + "%" : "-"
            sub: tool.summaryFigures.top ? tool.summaryFigures.top.symbol + " · " + tool.summaryFigures.top.brokerId : ""
        }
    }

    Component {
        id: extra
        Column {
            id: body
            objectName: "smShareExtra"
            property var row: null
            property var selectAction: null
            width: parent ? parent.width : 320
            spacing: 16

            Column {
                width: parent.width
                spacing: 6
                Item {
                    width: parent.width
                    height: 22
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Broker"; style: DeskText.caption }
                    SmBrokerTag { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; brokerId: body.row ? body.row.brokerId : ""; tint: tool.tone }
                }
                Repeater {
                    model: body.row ? [
                        { label: tool.quantityLabel, value: DeskFormat.whole(body.row.quantity), tone: tool.tone },
                        { label: "Stock vol", value: DeskFormat.whole(body.row.totalVolume) },
                        { label: "Share of vol", value: body.row.pctShare.toFixed(2) + "%" }
                    ].concat(body.row.date ? [{ label: "Date", value: DeskFormat.date(body.row.date) }] : []) : []
                    Item {
                        required property var modelData
                        width: parent.width
                        height: 18
                        AppText { text: modelData.label; style: DeskText.caption }
                        AppText { anchors.right: parent.right; text: modelData.value; style: DeskText.number.color(modelData.tone !== undefined ? modelData.tone : DeskPalette.text) }
                    }
                }
                Item {
                    width: parent.width
                    height: 22
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Size"; style: DeskText.caption }
                    TierBadge { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: body.row ? body.row.tierChoiceLabel : ""; tone: body.row ? body.row.tierColour : DeskPalette.textSecondary }
                }
            }

            Repeater {
                model: body.row ? [
                    { title: tool.buyers ? "Other big buyers" : "Other big sellers", list: tool.othersOf(body.row, true), byStock: true },
                    { title: "Broker " + body.row.brokerId + (tool.buyers ? " also bought" : " also sold"), list: tool.othersOf(body.row, false), byStock: false }
                ].filter(s => s.list.length > 0) : []
                Column {
                    required property var modelData
                    width: body.width
                    spacing: 4
                    AppText { text: modelData.title; textFormat: Text.PlainText; style: DeskText.overline }
                    Repeater {
                        model: modelData.list
                        Rectangle {
                            id: mini
                            required property var modelData
                            readonly property bool byStock: parent.modelData.byStock
                            width: body.width
                            height: 34
                            radius: 6
                            color: hover.hovered ? DeskPalette.hover : "transparent"
                            Accessible.role: Accessible.Button
                            Accessible.name: byStock ? SmKit.brokerLabel(modelData.brokerId, modelData.brokerName) : modelData.symbol
                            SmBrokerTag { id: tag; visible: mini.byStock; x: 4; anchors.verticalCenter: parent.verticalCenter; brokerId: mini.modelData.brokerId }
                            Column {
                                anchors.left: mini.byStock ? tag.right : parent.left
                                anchors.leftMargin: 8
                                anchors.right: value.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                AppText {
                                    width: parent.width
                                    text: mini.byStock ? SmKit.brokerLabel(mini.modelData.brokerId, mini.modelData.brokerName) : mini.modelData.symbol
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    style: DeskText.label
                                }
                                AppText { visible: !mini.byStock; text: DeskFormat.whole(mini.modelData.quantity) + " units"; style: DeskText.caption }
                            }
                            AppText {
                                id: value
                                anchors.right: parent.right
                                anchors.rightMargin: 4
                                anchors.verticalCenter: parent.verticalCenter
                                text: mini.modelData.pctShare.toFixed(1) + "%"
                                style: DeskText.number.color(mini.modelData.tierColour)
                            }
                            HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                            TapHandler { onTapped: { if (typeof body.selectAction === "function") body.selectAction(mini.modelData) } }
                        }
                    }
                }
            }
        }
    }
}
