import QtQuick
import Tessaron.TechnicalEdge
import Tessaron.StockDetail

// One tab's view of the stock page, the same in both layouts.
Loader {
    id: body
    objectName: "stockTab" + tabIndex

    required property int tabIndex
    required property Item page
    // The desktop floor sheet's broker filters.
    property string buyerFilter: ""
    property string sellerFilter: ""
    // The bottom view padding the tab views keep clear (the phone's festive band).
    property real bottomInset: 0
    // The information chart's period, kept by the desktop page across tabs.
    property string chartTimeframe: ""
    signal timeframeChosen(string timeframe)

    readonly property var pageState: page.pageState

    readonly property string symbol: page.symbol
    readonly property var views: [information, technicals, depth, floorSheet, brokers, history, fundamentals, compare,
        dividends, news]
    sourceComponent: views[tabIndex] ?? null

    // The views' haptic ticks go to the page.
    Connections {
        target: body.item
        ignoreUnknownSignals: true
        function onMediumImpact() { body.page.mediumImpact() }
        function onLightImpact() { body.page.lightImpact() }
        function onSelectionClick() { body.page.selectionClick() }
    }

    Component {
        id: information
        StockInformationTabView {
            hasStock: body.pageState.hasStock
            stock: body.pageState.stock
            chartTimeframe: body.chartTimeframe
            onTimeframeChosen: (timeframe) => body.timeframeChosen(timeframe)
        }
    }
    Component {
        id: technicals
        TechnicalsTabView {
            symbol: body.page.symbol
            livePrice: body.pageState.stock.ltp
            liveChangePct: body.pageState.stock.changePercent
            openSeasonality: () => body.page.openSeasonality()
        }
    }
    Component {
        id: depth
        MarketDepthTabView { stock: body.pageState.stock; bottomInset: body.bottomInset }
    }
    Component {
        id: floorSheet
        FloorSheetTabFrame {
            symbol: body.symbol
            buyerFilter: body.buyerFilter
            sellerFilter: body.sellerFilter
            bottomInset: body.bottomInset
            bulkTransactions: Component { StockBulkDealsView { symbol: body.symbol } }
        }
    }
    Component {
        id: brokers
        BrokerAnalysisTabView { symbol: body.symbol; bottomInset: body.bottomInset }
    }
    Component {
        id: history
        PriceHistoryTabView { symbol: body.symbol; bottomInset: body.bottomInset }
    }
    Component {
        id: fundamentals
        FundamentalsTabView { symbol: body.symbol; bottomInset: body.bottomInset }
    }
    Component {
        id: compare
        CompareStocksTabView { stock: body.pageState.stock; bottomInset: body.bottomInset }
    }
    Component {
        id: dividends
        DividendsTabView { symbol: body.symbol; bottomInset: body.bottomInset }
    }
    Component {
        id: news
        CompanyNewsTabView { symbol: body.symbol }
    }
}
