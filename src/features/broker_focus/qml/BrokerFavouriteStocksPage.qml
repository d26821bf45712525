import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.BrokerFlow
import Tessaron.BrokerAccumulation
import Tessaron.BrokerFocus

// "/broker-favourite-stocks": the stocks one broker bought, holds and sold
// most over a period. Opened with a member number, that broker is chosen;
// otherwise the first of the list. Both layouts share the page's state.
Item {
    id: page
    objectName: "brokerFavouriteStocksPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    // The route's extra: the member number to open with.
    property string brokerCode: ""

    // The page's values; every visit starts from these.
    property var chosen: null // {memberCode, name}
    property int timeframe: 0 // AccDistTimeframes: 0 one day ... 6 one year
    property bool autoSelected: false
    property int activeList: 0 // 0 top buy, 1 top holding, 2 top sell

    readonly property var notifier: favourites.value
    readonly property var toggleOptions: [{label: "Top Buy", icon: "trending-up", color: "#009E72"},
        {label: "Top Holding", icon: "briefcase", color: AppColors.info},
        {label: "Top Sell", icon: "trending-down", color: "#EF4444"}]
    readonly property var flows: [BrokerFlows.Buy, BrokerFlows.Holding, BrokerFlows.Sell]
    readonly property var listTitles: ["TOP BUY STOCKS", "TOP HOLDING STOCKS", "TOP SELL STOCKS"]
    readonly property var emptyTexts: ["No buy activity found", "No holding activity found", "No sell activity found"]
    readonly property var models: notifier ? [notifier.topBuyStocks, notifier.topHoldingStocks, notifier.topSellStocks]
                                           : [null, null, null]
    readonly property var currentModel: models[activeList]
    readonly property int currentCount: currentModel ? currentModel.count : 0
    // The current list as values for the share picture; a reload renews it.
    readonly property var shareRows: {
        const rows = []
        if (notifier && notifier.lastUpdated !== undefined) {
            for (let i = 0; currentModel && i < currentModel.count; ++i)
                rows.push(currentModel.get(i))
        }
        return rows
    }
    readonly property string subjectName: chosen ? chosen.name : "Broker"
    readonly property bool listsReady: chosen !== null && notifier !== null && !notifier.loading
                                       && notifier.error === ""

    signal selectionClick()

    BrokerFavouritesWatch { id: favourites }
    BrokerListWatch { id: brokerList }
    AppRouterWatch { id: appRouter }
    BrokerFocusBrokers {
        id: brokers
        source: brokerList.value
        onMatchesChanged: page.scheduleAutoSelect()
    }

    Component.onCompleted: scheduleAutoSelect()

    // Not during a build: a later turn of the event loop.
    function scheduleAutoSelect() {
        if (!autoSelected && brokers.available)
            Qt.callLater(autoSelectFirstBroker)
    }
    function autoSelectFirstBroker() {
        if (autoSelected || brokers.total === 0 || !notifier)
            return
        autoSelected = true
        const pick = brokers.firstPick(brokerCode)
        if (pick !== undefined)
            choose(pick)
    }
    function choose(broker) {
        chosen = {memberCode: broker.memberCode, name: broker.name}
        notifier.setBroker(String(broker.memberCode), broker.name)
    }
    function listOf(index) {
        const model = models[index]
        const rows = []
        for (let i = 0; model && i < model.count; ++i)
            rows.push(model.get(i))
        return rows
    }
    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function showBrokerSelector() {
        selectionClick()
        return selectionSheet.createObject(page, {chosenCode: chosen ? chosen.memberCode : -1}).present()
            .then(broker => {
                if (broker)
                    page.choose(broker)
            })
    }
    function showTimespanSheet() {
        selectionClick()
        return TimespanSelectionSheet.show(page, page.timeframe, AccDistTimeframes.options()).then(value => {
            if (value !== undefined && value !== page.timeframe)
                page.pickTimeframe(value)
        })
    }
    function pickTimeframe(value) {
        timeframe = value
        notifier.setTimeframe(value)
    }
    function deskPickBroker(broker) {
        if (chosen && chosen.memberCode === broker.memberCode)
            return
        choose(broker)
    }
    function deskPickTimeframe(value) {
        if (value !== timeframe)
            pickTimeframe(value)
    }
    function openEntry(entry, flow, index, rows) {
        return BrokerFlowKit.showBrokerEntrySheet(page, "Open " + entry.symbol + " details", subjectName, entry, flow,
                                                  rows, index + 1, entry.symbol).then(acted => {
            if (acted === true)
                page.openStock(entry.symbol)
        })
    }

    Component { id: selectionSheet; BrokerSelectionSheet { destroyOnClose: true; source: brokerList.value } }

    component FocusList: BrokerStockList {
            property int listIndex: 0
            width: parent ? parent.width : 0
            model: page.models[listIndex]
            flow: page.flows[listIndex]
            title: page.listTitles[listIndex]
            emptyText: page.emptyTexts[listIndex]
            onOpened: (entry, index, rows) => page.openEntry(entry, flow, index, rows)
    }

    Component {
        id: emptyState
        Column {
            objectName: "focusEmptyState"
            topPadding: DesignMetrics.w(48)
            spacing: DesignMetrics.w(8)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "heart"; size: DesignMetrics.sp(48); color: AppColors.textTertiary }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Select a Broker"
                style: AppTextStyle.base.size(16).weight(700).textPrimary
            }
            AppText {
                width: page.width - 2 * DesignMetrics.w(32)
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Choose a broker to see their broker focus stocks"
                style: AppTextStyle.base.size(14).textSecondary
            }
        }
    }
    Component {
        id: loadingState
        Item {
            implicitHeight: DesignMetrics.w(160)
            ProgressRing { objectName: "focusLoading"; anchors.centerIn: parent; color: AppColors.brandGreen }
        }
    }
    Component {
        id: errorState
        Column {
            objectName: "focusErrorState"
            topPadding: DesignMetrics.w(48)
            spacing: DesignMetrics.w(8)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "info"; size: DesignMetrics.sp(48); color: AppColors.textTertiary }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "No data available"
                style: AppTextStyle.base.size(14).weight(500).textSecondary
            }
            AppText {
                objectName: "focusErrorText"
                width: page.width - 2 * DesignMetrics.w(32)
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: page.notifier ? page.notifier.error : ""
                style: AppTextStyle.base.size(12).textPrimary
            }
            AppButton {
                objectName: "focusRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Retry"
                onClicked: page.notifier.refresh()
            }
        }
    }

    component HeaderTile: Item {
        id: headerTile
        property string icon
        property string label
        signal tapped()
        height: DesignMetrics.w(40)
        Rectangle { anchors.fill: parent; radius: DesignMetrics.w(4); color: AppColors.card }
        CustomTile {
            anchors.fill: parent
            label: headerTile.label
            leading: AppIcon { name: headerTile.icon; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
            trailing: AppIcon { name: "chevron-down"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
        }
        TapHandler { onTapped: headerTile.tapped() }
    }

    Loader {
        objectName: "focusPhoneLoader"
        anchors.fill: parent
        active: page.notifier !== null && !page.DesktopLayout.isActive
        sourceComponent: BrokerShareScope {
            id: scope
            flow: page.flows[page.activeList]
            subject: BrokerFlows.Stock
            context: page.subjectName
            rows: page.shareRows
            dataTime: page.notifier && page.chosen ? page.notifier.lastUpdated : null
            period: AccDistTimeframes.label(page.timeframe)
            Rectangle {
                width: page.width
                height: page.height
                color: AppColors.background
                CustomAppBar {
                    id: bar
                    width: parent.width
                    title: "Broker Focus"
                    actions: [
                        BrandedShareButton { objectName: "focusShare"; visible: scope !== null && page.currentCount > 0 }
                    ]
                }
                SlidingToggleScrollTabs {
                    objectName: "focusTabs"
                    y: bar.height
                    width: parent.width
                    height: parent.height - y
                    options: page.toggleOptions
                    initialIndex: page.activeList
                    onChanged: i => page.activeList = i
                    onSelectionClick: page.selectionClick()
                    headerSections: [
                        Component {
                            // The loader sizes this box; the tiles sit inside its margins.
                            Item {
                                implicitHeight: tiles.implicitHeight
                                Row {
                                    id: tiles
                                    x: DesignMetrics.w(16)
                                    width: parent.width - 2 * DesignMetrics.w(16)
                                    spacing: DesignMetrics.w(8)
                                    topPadding: DesignMetrics.w(8)
                                    HeaderTile {
                                        objectName: "brokerTile"
                                        width: (parent.width - parent.spacing) * 2 / 3
                                        icon: "briefcase"
                                        label: page.chosen ? page.chosen.name : "Select Broker"
                                        onTapped: page.showBrokerSelector()
                                    }
                                    HeaderTile {
                                        objectName: "timeframeTile"
                                        width: (parent.width - parent.spacing) / 3
                                        icon: "timer"
                                        label: AccDistTimeframes.label(page.timeframe)
                                        onTapped: page.showTimespanSheet()
                                    }
                                }
                            }
                        }
                    ]
                    placeholder: page.chosen === null ? emptyState
                                 : page.notifier.loading ? loadingState
                                 : page.notifier.error !== "" ? errorState : null
                    tabs: [
                        Component { FocusList { listIndex: 0 } },
                        Component { FocusList { listIndex: 1 } },
                        Component { FocusList { listIndex: 2 } }
                    ]
                }
            }
        }
    }

    Loader {
        objectName: "focusDeskLoader"
        anchors.fill: parent
        active: page.notifier !== null && page.DesktopLayout.isActive
        sourceComponent: DeskBrokerFlowTool {
            title: "Broker Focus"
            icon: DeskToolIcon { icon: "briefcase" }
            subject: BrokerFlows.Stock
            flow: page.flows[page.activeList]
            rows: page.currentModel
            loading: page.chosen !== null && page.notifier.loading
            error: page.chosen !== null ? page.notifier.error : ""
            refreshAction: () => page.notifier.refresh()
            subjectName: page.chosen ? page.chosen.name : "Broker"
            countLabel: page.chosen ? page.currentCount + " stocks \u00b7 " + BrokerFlowKit.shortName(page.chosen.name) : ""
            emptyText: "0 stocks"
            placeholder: page.chosen === null ? noBroker : null
            asOf: page.chosen ? page.notifier.lastUpdated : null
            timeframeLabel: AccDistTimeframes.label(page.timeframe)
            actionLabelOf: row => "Open " + row.symbol + " details"
            action: row => page.openStock(row.symbol)
            side: [
                DeskPaneSection {
                    title: "Broker"
                    DeskBrokerPicker {
                        objectName: "deskBrokerPicker"
                        source: brokerList.value
                        selectedCode: page.chosen ? page.chosen.memberCode : -1
                        pickAction: broker => page.deskPickBroker(broker)
                        retryAction: () => brokerList.value.refresh()
                        width: parent.width
                    }
                },
                DeskPaneSection {
                    title: "Show"
                    DeskOptionList {
                        objectName: "deskFocusLists"
                        width: parent.width
                        options: [
                            {value: 0, label: "Top buy", color: DeskPalette.gain,
                             count: page.listsReady ? page.notifier.topBuyStocks.count : undefined},
                            {value: 1, label: "Top holding", color: DeskPalette.blue,
                             count: page.listsReady ? page.notifier.topHoldingStocks.count : undefined},
                            {value: 2, label: "Top sell", color: DeskPalette.loss,
                             count: page.listsReady ? page.notifier.topSellStocks.count : undefined}]
                        selected: page.activeList
                        changeAction: v => { if (v !== page.activeList) page.activeList = v }
                    }
                },
                DeskPaneSection {
                    title: "Timeframe"
                    DeskTimeframeList {
                        width: parent.width
                        value: page.timeframe
                        pickAction: v => page.deskPickTimeframe(v)
                    }
                }
            ]
        }
    }
    Component {
        id: noBroker
        DeskEmpty { objectName: "deskNoBroker"; anchors.centerIn: parent; icon: "briefcase"; title: "No broker picked" }
    }
}
