import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Market
import Tessaron.Home
import Tessaron.ScannerKit
import Tessaron.BrokerFlow
import Tessaron.BrokerAccumulation
import Tessaron.BrokerAnalysis

// "/broker-analysis": which brokers bought, hold and sold one stock over a
// period. Every visit opens on "BBC", one day and the top buyers; both
// layouts share these three values.
Page {
    id: root
    objectName: "brokerAnalysisPage"
    background: Rectangle { color: AppColors.background }

    property string symbol: "BBC"
    property int timeframe: 0
    property int activeList: 0

    readonly property var analysis: watch.value
    // A new stock's notifier starts its first load a turn after it is made,
    // not loading and empty: until its state first changes it counts as
    // loading. One kept from an earlier visit shows what it holds.
    property var settledFor: null
    readonly property bool waiting: !analysis || analysis.loading
                                    || (settledFor !== analysis && analysis.isEmpty && analysis.error === ""
                                        && isNaN(analysis.lastUpdated.getTime()))
    readonly property var lists: analysis ? [analysis.topBuyStocks, analysis.topHoldingStocks, analysis.topSellStocks]
                                          : [null, null, null]
    readonly property var activeRows: lists[activeList]
    readonly property string dateRange: dateRangeWatch.value ? dateRangeWatch.value.dateRange : ""
    readonly property var titles: ["TOP BUYERS", "TOP HOLDERS", "TOP SELLERS"]
    readonly property var emptyTexts: ["No buyers found", "No holders found", "No sellers found"]
    readonly property var nouns: ["buyers", "holders", "sellers"]
    readonly property var flows: [BrokerFlows.Buy, BrokerFlows.Holding, BrokerFlows.Sell]
    readonly property var options: [{label: "Top Buyers", icon: "trending-up", color: "#009E72"},
                                    {label: "Top Holders", icon: "wallet", color: AppColors.info},
                                    {label: "Top Sellers", icon: "trending-down", color: "#EF4444"}]

    signal selectionClick()

    StockBrokerAnalysisWatch { id: watch; symbol: root.symbol }
    AccDistDateRangeWatch { id: dateRangeWatch; timeframe: root.timeframe }
    AppRouterWatch { id: router }

    // A stock picked on another period moves its new notifier off one day.
    Connections {
        target: watch
        function onValueChanged() { root.followTimeframe() }
    }
    Connections {
        target: root.analysis
        function onStateChanged() {
            if (!root.analysis.loading)
                root.settledFor = root.analysis
        }
    }
    function followTimeframe() {
        if (watch.value && watch.value.timeframe !== root.timeframe)
            watch.value.setTimeframe(root.timeframe)
    }

    function arrayOf(model) {
        const list = []
        for (let i = 0; model && i < model.count; ++i)
            list.push(model.get(i))
        return list
    }
    function openBroker(brokerNumber) {
        if (router.value && brokerNumber !== "")
            router.value.pushLocation("/broker-favourite-stocks", brokerNumber)
    }
    function pickStock(symbol) {
        if (!symbol || symbol === root.symbol)
            return
        root.symbol = symbol
        root.followTimeframe()
    }
    function pickTimeframe(timeframe) {
        if (timeframe === root.timeframe)
            return
        root.timeframe = timeframe
        root.followTimeframe()
    }
    function setTab(index) {
        if (index !== root.activeList)
            root.activeList = index
    }
    function showStockSelector() {
        root.selectionClick()
        return stockPicker.createObject(root).present().then(stock => { if (stock) root.pickStock(stock.symbol) })
    }
    function showTimespanSheet() {
        root.selectionClick()
        return TimespanSelectionSheet.show(root, root.timeframe, AccDistTimeframes.options())
            .then(value => { if (value !== undefined && watch.value !== undefined) root.pickTimeframe(value) })
    }
    function openSheet(rows, index, flow) {
        const entry = rows.get(index)
        const number = entry.sector
        BrokerFlowKit.showBrokerEntrySheet(root, number !== "" ? "See what broker #" + number + " trades" : "", root.symbol,
                                           entry, flow, root.arrayOf(rows), index + 1, BrokerFlowKit.shortName(entry.symbol),
                                           number !== "" ? "#" + number : "")
            .then(acted => { if (acted === true) root.openBroker(number) })
    }

    Component { id: stockPicker; StockSearchSheet {} }

    Loader {
        objectName: "brokerAnalysisDesk"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DeskBrokerFlowTool {
            readonly property bool settled: !root.waiting && root.analysis.error === ""
            title: "Broker Activity"
            icon: DeskToolIcon { icon: "users" }
            dataDate: root.dateRange
            subject: BrokerFlows.Broker
            flow: root.flows[root.activeList]
            rows: root.activeRows
            loading: root.waiting
            error: root.analysis && !root.waiting ? root.analysis.error : ""
            refreshAction: () => root.analysis.refresh()
            subjectName: root.symbol
            countLabel: settled && root.activeRows ? root.activeRows.count + " " + root.nouns[root.activeList] : ""
            emptyText: "0 " + root.nouns[root.activeList]
            asOf: root.analysis ? root.analysis.lastUpdated : null
            timeframeLabel: AccDistTimeframes.label(root.timeframe)
            actionLabelOf: row => row.sector !== "" ? "Open broker " + row.sector : ""
            action: row => root.openBroker(row.sector)
            side: [
                DeskPaneSection {
                    title: "Stock"
                    Column {
                        width: parent.width
                        spacing: 8
                        DeskPickedStockCard {
                            objectName: "deskPickedStock"
                            width: parent.width
                            symbol: root.symbol
                        }
                        DeskStockAutocomplete {
                            width: parent.width
                            suggestionsWidth: 340
                            fieldHeight: 36
                            hint: "Search stock"
                            pickAction: stock => root.pickStock(stock.symbol)
                        }
                    }
                },
                DeskPaneSection {
                    title: "Show"
                    DeskOptionList {
                        objectName: "brokerAnalysisShow"
                        width: parent.width
                        readonly property bool counted: !root.waiting && root.analysis.error === ""
                        options: [{value: 0, label: "Top buyers", color: DeskPalette.gain, count: counted ? root.lists[0].count : undefined},
                                  {value: 1, label: "Top holders", color: DeskPalette.blue, count: counted ? root.lists[1].count : undefined},
                                  {value: 2, label: "Top sellers", color: DeskPalette.loss, count: counted ? root.lists[2].count : undefined}]
                        selected: root.activeList
                        changeAction: v => root.setTab(v)
                    }
                },
                DeskPaneSection {
                    title: "Timeframe"
                    DeskTimeframeList {
                        objectName: "brokerAnalysisTimeframes"
                        width: parent.width
                        value: root.timeframe
                        pickAction: v => root.pickTimeframe(v)
                    }
                }
            ]
        }
    }

    Loader {
        objectName: "brokerAnalysisPhone"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive
        // The share picture is the active list; a reload (same count, new rows) renews it.
        sourceComponent: BrokerShareScope {
            objectName: "brokerAnalysisShareScope"
            flow: root.flows[root.activeList]
            subject: BrokerFlows.Broker
            context: root.symbol
            rows: root.analysis && root.analysis.lastUpdated !== undefined ? root.arrayOf(root.activeRows) : []
            dataTime: root.analysis ? root.analysis.lastUpdated : null
            period: AccDistTimeframes.label(root.analysis ? root.analysis.timeframe : root.timeframe)
            CustomAppBar {
                id: bar
                width: parent.width
                title: "Broker Activity"
                subtitle: root.dateRange
                actions: [
                    Item {
                        objectName: "brokerAnalysisShare"
                        readonly property bool shown: !root.waiting && root.activeRows !== null && root.activeRows.count > 0
                        visible: shown
                        width: shown ? shareButton.implicitWidth + DesignMetrics.w(8) : 0
                        height: shareButton.implicitHeight
                        BrandedShareButton { id: shareButton }
                    }
                ]
            }
            SlidingToggleScrollTabs {
                id: tabs
                objectName: "brokerAnalysisTabs"
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                options: root.options
                initialIndex: root.activeList
                headerSections: [tilesSection]
                tabs: [buyersTab, holdersTab, sellersTab]
                placeholder: root.waiting || root.analysis.error !== "" ? brokerPlaceholder : null
                onChanged: index => root.setTab(index)
                onSelectionClick: root.selectionClick()
            }
        }
    }

    Component {
        id: tilesSection
        // The frame sizes each section to its width: the row sits inside.
        Item {
            height: DesignMetrics.w(52)
            Row {
                x: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(16)
                height: parent.height
                spacing: DesignMetrics.w(8)
                Tile {
                    objectName: "stockTile"
                    width: (parent.width - parent.spacing) * 2 / 3
                    icon: "candlestick-chart"
                    label: root.symbol
                    onTapped: root.showStockSelector()
                }
                Tile {
                    objectName: "timeframeTile"
                    width: (parent.width - parent.spacing) / 3
                    icon: "timer"
                    label: AccDistTimeframes.label(root.timeframe)
                    onTapped: root.showTimespanSheet()
                }
            }
        }
    }

    component Tile: Item {
        id: tile
        property string icon
        property string label
        signal tapped()
        y: DesignMetrics.w(6)
        height: DesignMetrics.w(40)
        Rectangle { anchors.fill: parent; radius: DesignMetrics.w(4); color: AppColors.card }
        CustomTile {
            anchors.fill: parent
            label: tile.label
            leading: AppIcon { name: tile.icon; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
            trailing: AppIcon { name: "chevron-down"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
        }
        TapHandler { onTapped: tile.tapped() }
    }

    Component { id: buyersTab; BrokerList { listIndex: 0 } }
    Component { id: holdersTab; BrokerList { listIndex: 1 } }
    Component { id: sellersTab; BrokerList { listIndex: 2 } }

    Component {
        id: brokerPlaceholder
        Item {
            height: DesignMetrics.w(300)
            BusyIndicator {
                anchors.centerIn: parent
                visible: root.waiting
                running: visible
            }
            Column {
                objectName: "brokerAnalysisError"
                visible: !root.waiting && root.analysis.error !== ""
                anchors.centerIn: parent
                width: parent.width - DesignMetrics.w(32)
                spacing: DesignMetrics.w(8)
                AppIcon { name: "info"; size: DesignMetrics.sp(28); color: AppColors.textTertiary; anchors.horizontalCenter: parent.horizontalCenter }
                AppText { text: "No data available"; anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.base.size(15).weight(600).textPrimary }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: root.analysis ? root.analysis.error : ""
                    style: AppTextStyle.base.size(13).textSecondary
                }
                CustomButton {
                    objectName: "brokerAnalysisRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Retry"
                    onPressed: root.analysis.refresh()
                }
            }
        }
    }

    // One side's brokers: a title band that scrolls away with the cards, the
    // cards 10 apart; with no broker only the side's empty text.
    component BrokerList: Column {
        id: list
        property int listIndex: 0
        readonly property var rows: root.lists[listIndex]
        readonly property int flow: root.flows[listIndex]
        readonly property bool hasRows: list.rows !== null && list.rows.count > 0
        width: root.width
        CustomContainer {
            objectName: "listBand-" + list.listIndex
            visible: list.hasRows
            width: parent.width
            radius: 0
            color: AppColors.appBarBackground
            borderColor: "transparent"
            AppText {
                objectName: "listTitle-" + list.listIndex
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.titles[list.listIndex]
                style: AppTextStyle.text14Bold.spaceGrotesk.textPrimary
            }
        }
        Column {
            objectName: "listCards-" + list.listIndex
            width: parent.width
            spacing: DesignMetrics.w(10)
            Repeater {
                model: list.rows
                delegate: BrokerEntryCard {
                    required property int index
                    // The row itself, so a new period's read of the same
                    // broker redraws the card.
                    required property var modelData
                    objectName: "brokerCard-" + list.listIndex + "-" + index
                    x: DesignMetrics.w(16)
                    width: list.width - 2 * DesignMetrics.w(16)
                    entry: modelData
                    flow: list.flow
                    rank: index + 1
                    title: BrokerFlowKit.shortName(entry.symbol)
                    tag: entry.sector !== "" ? "#" + entry.sector : ""
                    // Read again with every state of the notifier, as the share picture is.
                    entries: root.analysis && root.analysis.lastUpdated !== undefined ? root.arrayOf(list.rows) : []
                    onTap: root.openSheet(list.rows, index, list.flow)
                }
            }
        }
        Column {
            visible: !list.hasRows
            width: parent.width
            topPadding: DesignMetrics.w(40)
            spacing: DesignMetrics.w(8)
            AppIcon {
                objectName: "emptyIcon-" + list.listIndex
                name: "bar-chart-3"
                size: DesignMetrics.sp(32)
                color: AppColors.textSecondary
                anchors.horizontalCenter: parent.horizontalCenter
            }
            AppText {
                objectName: "emptyText-" + list.listIndex
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.emptyTexts[list.listIndex]
                style: AppTextStyle.text14Medium.textSecondary
            }
        }
    }
}
