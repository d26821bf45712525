import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Home
import Tessaron.Market
import Tessaron.StockDetail

// The first tab of the desktop stock page: the price chart, today's
// trading, market depth, fundamentals, the company, the latest news and the
// recent dividends. Four panels end in "View all", which opens their tab.
Flickable {
    id: overview
    objectName: "deskStockOverview"

    property var stock: null
    property string symbol
    property string chartTimeframe: "1D"
    // function (timeframe) and function (tab index).
    property var timeframeChosen: null
    property var openTab: null

    // The width inside the page's 16 px margins decides the layout.
    readonly property real inner: width - 32
    readonly property bool twoColumns: inner >= 940
    readonly property real rightWidth: Math.min(Math.max(inner * 0.3, 330), 460)
    readonly property real leftWidth: twoColumns ? inner - 16 - rightWidth : inner
    readonly property real chartHeight: Math.min(Math.max(height - 120, 300), 470)
    readonly property var summary: summaryWatch.value
    readonly property bool marketOpen: summary !== null && summary.hasSummary && summary.summary.marketStatus === "open"

    function open(tab) {
        if (typeof overview.openTab === "function")
            overview.openTab(tab)
    }

    contentHeight: layout.height + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    MarketSummaryStreamWatch { id: summaryWatch }
    StockDocumentWatch { id: documentWatch; symbol: overview.symbol }
    DeskStockOverviewFacts {
        id: facts
        document: documentWatch.value
        marketOpen: overview.marketOpen
        asOf: overview.summary && overview.summary.hasSummary ? overview.summary.summary.asOf : ""
    }
    // Before the page has a stock the facts keep an empty one.
    Binding { target: facts; property: "stock"; value: overview.stock; when: !!overview.stock }
    CompanyNewsWatch { id: newsWatch; symbol: overview.symbol }
    SymbolDividendsWatch { id: dividendsWatch; symbol: overview.symbol }
    DeskNewsDialog { id: newsDialog }

    // Each panel's loading, error and empty states are made only while they
    // show, and the placeholders only once the page is made: records loaded
    // already show at once, with no placeholder built and thrown away.
    property bool made: false

    // Two panels side by side, or one above the other.
    component Pair: Item {
        id: pair
        property bool sideBySide: true
        property Item first: null
        property Item second: null
        readonly property real half: sideBySide ? (width - 16) / 2 : width
        implicitHeight: sideBySide ? Math.max(first ? first.height : 0, second ? second.height : 0)
                                   : (first ? first.height : 0) + 16 + (second ? second.height : 0)
        Binding { target: pair.first; property: "width"; value: pair.half }
        Binding { target: pair.second; property: "width"; value: pair.half }
        Binding { target: pair.second; property: "x"; value: pair.sideBySide ? pair.half + 16 : 0 }
        Binding { target: pair.second; property: "y"; value: pair.sideBySide || !pair.first ? 0 : pair.first.height + 16 }
    }

    DeskStockChartPanel {
        id: chartPanel
        objectName: "overviewChart"
        stock: overview.stock
        symbol: overview.symbol
        timeframe: overview.chartTimeframe
        bodyHeight: overview.chartHeight
        timeframeChanged: (timeframe) => { if (typeof overview.timeframeChosen === "function") overview.timeframeChosen(timeframe) }
    }

    DeskPanel {
        id: todayPanel
        objectName: "overviewToday"
        title: "Today's trading"
        caption: facts.todayCaption
        Column {
            spacing: 12
            DeskRangeBar {
                objectName: "overviewDayRange"
                visible: facts.hasDayRange
                width: parent.width
                label: "Day range"
                low: overview.stock ? overview.stock.lowPrice : 0
                high: overview.stock ? overview.stock.highPrice : 0
                current: overview.stock ? overview.stock.ltp : 0
            }
            DeskKeyValueGrid {
                objectName: "overviewTodayGrid"
                width: parent.width
                columns: 2
                minColumnWidth: 150
                entries: facts.today
            }
        }
    }

    DeskOverviewDepth { id: depthPanel; symbol: overview.symbol; openTab: overview.openTab }

    DeskPanel {
        id: fundamentalsPanel
        objectName: "overviewFundamentals"
        title: "Fundamentals"
        caption: facts.fundamentalsCaption
        viewAllAction: () => overview.open(6)
        Item {
            implicitHeight: facts.fundamentals.length > 0 ? grid.implicitHeight : 120
            DeskKeyValueGrid {
                id: grid
                objectName: "overviewFundamentalsGrid"
                width: parent.width
                columns: 2
                minColumnWidth: 200
                entries: facts.fundamentals
            }
            Loader {
                anchors.fill: parent
                active: facts.fundamentals.length === 0
                sourceComponent: DeskEmpty { compact: true; icon: "file-text"; title: "No financial data" }
            }
        }
    }

    DeskPanel {
        id: companyPanel
        objectName: "overviewCompany"
        title: "Company"
        Item {
            id: company
            readonly property bool hasFacts: facts.companyFacts.length > 0
            readonly property bool hasOwnership: facts.ownership.length > 0
            readonly property bool sideBySide: hasFacts && hasOwnership && width >= 640
            readonly property real factsWidth: sideBySide ? (width - 24) / 2 : width
            implicitHeight: facts.documentView === "loading" ? companySkeleton.height
                          : facts.documentView === "error" ? 140
                          : !hasFacts && !hasOwnership ? 120
                          : sideBySide ? Math.max(factsGrid.height, ownershipBlock.height)
                          : (hasFacts ? factsGrid.height : 0) + (hasFacts && hasOwnership ? 16 : 0)
                            + (hasOwnership ? ownershipBlock.height : 0)
            Loader {
                id: companySkeleton
                width: parent.width
                active: overview.made && facts.documentView === "loading"
                sourceComponent: DeskPanelSkeleton { lines: 6 }
            }
            Loader {
                anchors.fill: parent
                active: facts.documentView === "error"
                sourceComponent: DeskError {
                    objectName: "overviewCompanyError"
                    retryAction: () => { if (documentWatch.value) documentWatch.value.refresh() }
                }
            }
            Item {
                anchors.fill: parent
                visible: facts.documentView === "ready"
                Loader {
                    anchors.fill: parent
                    active: !company.hasFacts && !company.hasOwnership
                    sourceComponent: DeskEmpty { compact: true; icon: "building"; title: "No company details" }
                }
                DeskKeyValueGrid {
                    id: factsGrid
                    objectName: "overviewCompanyFacts"
                    visible: company.hasFacts
                    width: company.factsWidth
                    height: implicitHeight
                    columns: 1
                    minColumnWidth: 160
                    entries: facts.companyFacts
                }
                Column {
                    id: ownershipBlock
                    objectName: "overviewOwnership"
                    visible: company.hasOwnership
                    x: company.sideBySide ? company.factsWidth + 24 : 0
                    y: company.sideBySide || !company.hasFacts ? 0 : factsGrid.height + 16
                    width: company.factsWidth
                    spacing: 10
                    AppText { text: "Ownership"; style: DeskText.overline }
                    DeskSplitBar {
                        objectName: "overviewOwnershipSplit"
                        visible: facts.ownershipSplit.publicPercent !== undefined
                        width: parent.width
                        leftAmount: facts.ownershipSplit.publicPercent ?? 0
                        rightAmount: facts.ownershipSplit.promoterPercent ?? 0
                        leftColor: DeskPalette.brandGreen
                        rightColor: DeskPalette.amber
                        leftLabel: "Public " + DeskFormat.percent(facts.ownershipSplit.publicPercent, 2, false)
                        rightLabel: "Promoter " + DeskFormat.percent(facts.ownershipSplit.promoterPercent, 2, false)
                    }
                    DeskKeyValueGrid {
                        width: parent.width
                        columns: 1
                        minColumnWidth: 160
                        entries: facts.ownership
                    }
                }
            }
        }
    }

    DeskPanel {
        id: newsPanel
        objectName: "overviewNews"
        readonly property CompanyNewsNotifier news: newsWatch.value
        readonly property bool waiting: news === null || (news.loading && news.isEmpty)
        readonly property bool failed: !waiting && news.isEmpty && news.error !== ""
        title: "Latest news"
        viewAllAction: news !== null && !news.isEmpty ? () => overview.open(9) : null
        padding: 8
        Item {
            implicitHeight: newsPanel.waiting ? newsSkeleton.height + 16
                          : newsPanel.failed || newsPanel.news.isEmpty ? 140 : newsColumn.height
            Loader {
                id: newsSkeleton
                x: 8
                y: 8
                width: parent.width - 16
                active: overview.made && newsPanel.waiting
                sourceComponent: DeskSkeletonRows { count: 4; rowHeight: 56 }
            }
            Loader {
                anchors.fill: parent
                active: newsPanel.failed
                sourceComponent: DeskError { retryAction: () => newsPanel.news.refresh() }
            }
            Loader {
                anchors.fill: parent
                active: !newsPanel.waiting && !newsPanel.failed && newsPanel.news.isEmpty
                sourceComponent: DeskEmpty { objectName: "overviewNoNews"; compact: true; icon: "newspaper"; title: "No news" }
            }
            Column {
                id: newsColumn
                width: parent.width
                visible: !newsPanel.waiting && !newsPanel.failed
                // Over the rows themselves, the first five shown: a new read
                // (its rows keyed by place) redraws each row it changes.
                Repeater {
                    model: newsPanel.news ? newsPanel.news.news : null
                    DeskNewsRow {
                        required property int index
                        required property var modelData
                        visible: index < 5
                        width: newsColumn.width
                        item: modelData
                        bodyLines: 0
                        divider: index < Math.min(newsPanel.news.news.count, 5) - 1
                        openAction: () => newsDialog.showDeskNewsDialog(overview, item)
                    }
                }
            }
        }
    }

    DeskPanel {
        id: dividendsPanel
        objectName: "overviewDividends"
        readonly property SymbolDividendsNotifier dividends: dividendsWatch.value
        readonly property bool waiting: dividends === null || (dividends.loading && dividends.isEmpty)
        readonly property bool failed: !waiting && dividends.isEmpty && dividends.error !== ""
        title: "Dividends"
        viewAllAction: dividends !== null && !dividends.isEmpty ? () => overview.open(8) : null
        padding: 0
        Item {
            implicitHeight: dividendsPanel.waiting ? dividendSkeleton.height + 32
                          : dividendsPanel.failed || dividendsPanel.dividends.isEmpty ? 140 : dividendTable.height
            Loader {
                id: dividendSkeleton
                x: 16
                y: 16
                width: parent.width - 32
                active: overview.made && dividendsPanel.waiting
                sourceComponent: DeskPanelSkeleton { lines: 5 }
            }
            Loader {
                anchors.fill: parent
                active: dividendsPanel.failed
                sourceComponent: DeskError { retryAction: () => dividendsPanel.dividends.refresh() }
            }
            Loader {
                anchors.fill: parent
                active: !dividendsPanel.waiting && !dividendsPanel.failed && dividendsPanel.dividends.isEmpty
                sourceComponent: DeskEmpty { compact: true; icon: "inbox"; title: "No dividends" }
            }
            DeskDividendColumns { id: compactColumns; full: false; largestTotal: 0 }
            DeskTable {
                id: dividendTable
                objectName: "overviewDividendTable"
                visible: !dividendsPanel.waiting && !dividendsPanel.failed && !dividendsPanel.dividends.isEmpty
                width: parent.width
                shrinkWrap: true
                rowHeight: 34
                maxRows: 6
                rowBackground: DeskPalette.surface
                model: dividendsPanel.dividends ? dividendsPanel.dividends.dividends : null
                columns: compactColumns.columns
            }
        }
    }

    // The two layouts place the same panels.
    Item {
        id: layout
        x: 16
        y: 16
        width: overview.inner
        height: overview.twoColumns ? Math.max(leftColumn.height, rightColumn.height) : single.height

        Column {
            id: leftColumn
            visible: overview.twoColumns
            width: overview.leftWidth
            spacing: 16
        }
        Column {
            id: rightColumn
            visible: overview.twoColumns
            x: overview.leftWidth + 16
            width: overview.rightWidth
            spacing: 16
        }
        Column {
            id: single
            visible: !overview.twoColumns
            width: parent.width
            spacing: 16
        }
    }

    Pair { id: newsDividends; sideBySide: overview.twoColumns ? overview.leftWidth >= 720 : overview.inner >= 700 }
    Pair { id: todayDepth; sideBySide: overview.inner >= 700 }
    Pair { id: fundamentalsCompany; sideBySide: overview.inner >= 700 }

    // Panels move between the columns as the width crosses 940.
    function place() {
        const wide = overview.twoColumns
        const into = (item, parent) => { item.parent = parent; item.x = 0; item.y = 0 }
        if (wide) {
            into(chartPanel, leftColumn); chartPanel.width = Qt.binding(() => leftColumn.width)
            into(newsDividends, leftColumn); newsDividends.width = Qt.binding(() => leftColumn.width)
            newsDividends.first = newsPanel; newsDividends.second = dividendsPanel
            into(newsPanel, newsDividends); into(dividendsPanel, newsDividends)
            into(companyPanel, leftColumn); companyPanel.width = Qt.binding(() => leftColumn.width)
            todayDepth.first = null; todayDepth.second = null
            fundamentalsCompany.first = null; fundamentalsCompany.second = null
            todayDepth.parent = null; fundamentalsCompany.parent = null
            for (const panel of [todayPanel, depthPanel, fundamentalsPanel]) {
                into(panel, rightColumn)
                panel.width = Qt.binding(() => rightColumn.width)
            }
        } else {
            into(chartPanel, single); chartPanel.width = Qt.binding(() => single.width)
            for (const pair of [todayDepth, fundamentalsCompany, newsDividends]) {
                into(pair, single)
                pair.width = Qt.binding(() => single.width)
            }
            todayDepth.first = todayPanel; todayDepth.second = depthPanel
            into(todayPanel, todayDepth); into(depthPanel, todayDepth)
            fundamentalsCompany.first = fundamentalsPanel; fundamentalsCompany.second = companyPanel
            into(fundamentalsPanel, fundamentalsCompany); into(companyPanel, fundamentalsCompany)
            newsDividends.first = newsPanel; newsDividends.second = dividendsPanel
            into(newsPanel, newsDividends); into(dividendsPanel, newsDividends)
        }
    }
    onTwoColumnsChanged: place()
    Component.onCompleted: {
        place()
        made = true
    }
}
