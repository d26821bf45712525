import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.Routing
import Tessaron.BrokerFlow
import Tessaron.StockDetail

// The brokers tab of the desktop stock page: which brokers bought, kept and
// sold the stock over a period. A side pane (view, period, balance), the top
// broker lists or one of two broker analyses, and on very wide windows an
// inspector of the selected broker; narrower, a row opens a dialog.
Rectangle {
    id: tab
    objectName: "deskStockBrokersTab"

    required property string symbol
    // function (buyerId, sellerId): the floor-sheet tab of one broker's trades.
    property var showTrades: null

    // "top", "accumulation" or "dominance"
    property string view: "top"
    property int flow: BrokerFlows.Buy
    property bool netMode: false
    // The stored selection: its flow (-1 for none) and broker id.
    property int selectedFlow: -1
    property string selectedId: ""

    readonly property var analysis: watch.value
    // Bumped on every state of the analysis, so that the readings below follow it.
    property int revision: 0
    readonly property bool wide: DeskStockBrokers.wide(width)
    readonly property bool inspectorShown: DeskStockBrokers.inspectorShown(view === "top", width)
    readonly property var flows: DeskStockBrokers.visibleFlows(width, netMode, flow)
    readonly property var resolved: {
        void revision
        return analysis ? DeskStockBrokers.resolve(analysis, flows, inspectorShown, selectedFlow, selectedId) : ({})
    }
    readonly property bool hasData: { void revision; return analysis !== null && !analysis.isEmpty }
    readonly property bool loading: {
        void revision
        return analysis === null || analysis.loading
            || (analysis.isEmpty && analysis.error === "" && isNaN(analysis.lastUpdated.getTime()))
    }
    readonly property var viewLabels: ({ top: "Top brokers", accumulation: "Accumulation", dominance: "Dominance" })
    readonly property var periodLabels: ["1D", "3D", "1W", "1M", "3M", "6M", "1Y"]

    color: DeskPalette.background

    StockBrokerAnalysisWatch { id: watch; symbol: tab.symbol }
    Connections {
        target: tab.analysis
        function onStateChanged() { tab.revision++ }
    }
    AppRouterWatch { id: router }

    function tintOf(flow) {
        return flow === BrokerFlows.Buy ? DeskPalette.gain : flow === BrokerFlows.Sell ? DeskPalette.loss : DeskPalette.blue
    }
    function titleOf(entry) { return DeskStockBrokers.brokerTitle(entry) }
    function detailOf(entry, flow, rank) {
        return DeskStockBrokers.detailLine(entry.sector, flow, rank, tab.analysis ? tab.analysis.timeframe : 0)
    }
    function showBrokerTrades(flow, entry) {
        if (typeof tab.showTrades !== "function")
            return
        if (flow === BrokerFlows.Sell)
            tab.showTrades("", entry.sector)
        else
            tab.showTrades(entry.sector, "")
    }
    function openBrokerPage(entry) {
        if (router.value && entry.sector !== "")
            router.value.pushLocation("/broker-favourite-stocks", entry.sector)
    }
    function selectRow(flow, rank, entry) {
        tab.selectedFlow = flow
        tab.selectedId = entry.sector
        if (!tab.inspectorShown)
            tab.openDialog(flow, entry, rank)
    }
    function pickPeriod(period) {
        if (!tab.analysis || period === tab.analysis.timeframe)
            return
        tab.selectedFlow = -1
        tab.selectedId = ""
        tab.analysis.setTimeframe(period)
    }
    function openDialog(flow, entry, rank) {
        dialogFlow = flow
        dialogEntry = entry
        return DeskDialogs.showDeskDialog(tab, dialogBody, tab.titleOf(entry),
            { maxWidth: 460, subtitle: tab.detailOf(entry, flow, rank) })
    }
    property int dialogFlow: BrokerFlows.Buy
    property var dialogEntry: null

    Component {
        id: dialogBody
        DeskStockBrokerBreakdown {
            objectName: "deskBrokerDialogBody"
            property var dialog: null
            width: 420
            entry: tab.dialogEntry
            flow: tab.dialogFlow
            analysis: tab.analysis
            floorSheetAction: () => {
                const flow = tab.dialogFlow, entry = tab.dialogEntry
                if (dialog)
                    dialog.close()
                tab.showBrokerTrades(flow, entry)
            }
            brokerPageAction: () => {
                const entry = tab.dialogEntry
                if (dialog)
                    dialog.close()
                tab.openBrokerPage(entry)
            }
        }
    }

    // The panes wait for the tab to be made: an analysis loaded already then
    // shows at once, with no skeletons built and thrown away before it.
    property bool made: false
    Component.onCompleted: made = true

    DeskSplitView {
        anchors.fill: parent
        initialSideWidth: 264
        minSideWidth: 220
        maxSideWidth: 420
        sideMinTotalWidth: 720
        inspectorMinTotalWidth: 1600
        side: tab.made ? sidePane : null
        main: tab.made ? mainPane : null
        inspector: tab.inspectorShown ? inspectorPane : null
    }

    Component {
        id: sidePane
        Flickable {
            contentHeight: sideColumn.height + 32
            clip: true
            Column {
                id: sideColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 20
                DeskPaneSection {
                    title: "View"
                    width: parent.width
                    DeskOptionList {
                        objectName: "deskBrokersView"
                        dense: true
                        options: ["top", "accumulation", "dominance"].map(v => ({ value: v, label: tab.viewLabels[v] }))
                        selected: tab.view
                        changeAction: value => tab.view = value
                    }
                }
                DeskPaneSection {
                    title: "Period"
                    width: parent.width
                    visible: tab.view === "top"
                    DeskChipWrap {
                        objectName: "deskBrokersPeriod"
                        options: tab.periodLabels.map((label, value) => ({ value: value, label: label }))
                        selected: { void tab.revision; return tab.analysis ? [tab.analysis.timeframe] : [] }
                        toggleAction: value => tab.pickPeriod(value)
                    }
                }
                DeskPaneSection {
                    objectName: "deskBrokersBalance"
                    title: "Balance"
                    width: parent.width
                    visible: tab.view === "top" && (tab.hasData || tab.loading)
                    Loader {
                        sourceComponent: tab.loading && !tab.hasData ? balanceSkeleton : balanceBlock
                    }
                }
            }
        }
    }
    Component { id: balanceSkeleton; DeskPanelSkeleton { lines: 4 } }
    Component {
        id: balanceBlock
        Column {
            readonly property var balance: { void tab.revision; return DeskStockBrokers.balance(tab.analysis) }
            spacing: 10
            opacity: tab.loading ? 0.55 : 1
            DeskSplitBar {
                objectName: "deskBrokersSplit"
                width: parent.width
                leftAmount: parent.balance.bought
                rightAmount: parent.balance.sold
                barHeight: 6
                leftLabel: "Buy " + parent.balance.buyPercent + "%"
                rightLabel: "Sell " + parent.balance.sellPercent + "%"
            }
            DeskKeyValueList {
                objectName: "deskBrokersBalanceList"
                width: parent.width
                rows: [
                    { label: "Top buyers bought", value: DeskFormat.whole(parent.balance.bought), color: DeskPalette.gain },
                    { label: "Top sellers sold", value: DeskFormat.whole(parent.balance.sold), color: DeskPalette.loss },
                    { label: "Net", value: parent.balance.netText,
                      color: parent.balance.netTone === "up" ? DeskPalette.gain
                           : parent.balance.netTone === "down" ? DeskPalette.loss : DeskPalette.neutral }
                ]
            }
        }
    }

    Component {
        id: mainPane
        Item {
            Loader {
                anchors.fill: parent
                anchors.margins: 16
                sourceComponent: tab.view === "top" ? topPane : tab.view === "accumulation" ? accumulationPane
                                                                                           : dominancePane
            }
        }
    }
    Component {
        id: topPane
        DeskStockTopBrokers {
            symbol: tab.symbol
            analysis: tab.analysis
            revision: tab.revision
            flows: tab.flows
            wide: tab.wide
            netMode: tab.netMode
            flow: tab.flow
            selection: tab.resolved
            netModeAction: on => tab.netMode = on
            flowAction: flow => tab.flow = flow
            retryAction: () => tab.analysis.refresh()
            rowAction: (flow, rank, entry) => tab.selectRow(flow, rank, entry)
        }
    }
    Component {
        id: accumulationPane
        DeskPhonePanel { AccDictTabView { symbol: tab.symbol } }
    }
    Component {
        id: dominancePane
        DeskPhonePanel { BrokerDominanceTabView { symbol: tab.symbol } }
    }
    Component {
        id: inspectorPane
        Flickable {
            objectName: "deskBrokerInspector"
            contentHeight: inspectorColumn.height + 32
            clip: true
            Column {
                id: inspectorColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16
                visible: tab.resolved.entry !== undefined
                DeskEntryHeading {
                    objectName: "deskBrokerInspectorHeading"
                    width: parent.width
                    rank: tab.resolved.rank || 1
                    tint: tab.tintOf(tab.resolved.flow)
                    title: tab.resolved.entry ? tab.titleOf(tab.resolved.entry) : ""
                    subtitle: tab.resolved.entry ? tab.detailOf(tab.resolved.entry, tab.resolved.flow, tab.resolved.rank) : ""
                }
                DeskStockBrokerBreakdown {
                    width: parent.width
                    entry: tab.resolved.entry || null
                    flow: tab.resolved.flow || 0
                    analysis: tab.analysis
                    floorSheetAction: () => tab.showBrokerTrades(tab.resolved.flow, tab.resolved.entry)
                    brokerPageAction: () => tab.openBrokerPage(tab.resolved.entry)
                }
            }
        }
    }
}
