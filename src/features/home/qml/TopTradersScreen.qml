import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Market
import Tessaron.Home
import Tessaron.DeskFrame

// "Top Traders": the rankings of the chosen period and sector in five tabs
// (gainers, losers, turnover, volume, trades), each a sortable table. The
// period, the sector and the fetched rankings outlive the page.
Rectangle {
    id: page
    objectName: "topTradersScreen"

    property Router router
    property int initialIndex: 0

    readonly property int startTab: Math.max(0, Math.min(4, initialIndex))
    property int currentTab: startTab
    readonly property color activeColour: currentTab === 0 ? AppColors.gain
        : currentTab === 1 ? AppColors.loss : AppColors.info
    readonly property var labels: ["Top Gainers", "Top Losers", "Turnover Leaders", "Volume Leaders", "Top Traded"]
    readonly property var rankings: [gainers.value, losers.value, turnover.value, volume.value, trades.value]

    // The stock list reloads in the background; every ranking loads anew and
    // the tables follow as the lists arrive.
    function refresh() {
        if (stockWatch.value)
            stockWatch.value.refresh()
        for (const ranking of page.rankings) {
            if (ranking)
                ranking.refresh()
        }
        return Promise.resolve()
    }
    function showTab(index) {
        if (tabs.currentIndex !== index)
            tabs.currentIndex = index
        if (strip.currentIndex !== index)
            strip.currentIndex = index
    }

    color: AppColors.background
    onCurrentTabChanged: showTab(currentTab)

    MarketSummaryStreamWatch { id: summaryWatch }
    StockWatch { id: stockWatch }
    TopTradersRangeWatch { id: rangeWatch }
    TopTradersSectorWatch { id: sectorWatch }
    TopTradersRankingWatch { id: gainers; tab: 0 }
    TopTradersRankingWatch { id: losers; tab: 1 }
    TopTradersRankingWatch { id: turnover; tab: 2 }
    TopTradersRankingWatch { id: volume; tab: 3 }
    TopTradersRankingWatch { id: trades; tab: 4 }

    readonly property bool desk: page.DesktopLayout.isActive
    AppRouterWatch { id: deskRouter }

    CustomAppBar {
        id: bar
        visible: !page.desk
        width: parent.width
        toolbarHeight: 64
        title: "Top Traders"
        subtitle: summaryWatch.value && summaryWatch.value.hasSummary ? summaryWatch.value.summary.asOf : ""
        backgroundColor: AppColors.background
        Component.onCompleted: if (page.router) router = page.router
        actions: [
            ToolButton {
                objectName: "refreshButton"
                Accessible.name: "Refresh"
                ToolTip.visible: hovered
                ToolTip.text: "Refresh"
                contentItem: AppIcon { name: "refresh-cw"; size: 20; color: AppColors.textPrimary }
                onClicked: page.refresh()
            }
        ]
    }

    CustomTabBarOnly {
        id: tabs
        objectName: "topTradersTabs"
        visible: !page.desk
        anchors.top: bar.bottom
        x: DesignMetrics.w(12)
        width: parent.width - 2 * DesignMetrics.w(12)
        height: 48
        labels: page.labels
        initialIndex: page.startTab
        isScrollable: true
        selectedColor: page.activeColour
        unselectedColor: AppColors.textSecondary
        indicatorColor: page.activeColour
        onTabChanged: index => page.currentTab = index
    }

    Rectangle {
        id: filterBar
        objectName: "filterBar"
        visible: !page.desk
        anchors.top: tabs.bottom
        width: parent.width
        height: filters.implicitHeight + 2 * DesignMetrics.w(8)
        color: AppColors.card

        Row {
            id: filters
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(8)
            width: parent.width - 2 * DesignMetrics.w(12)
            spacing: DesignMetrics.w(8)

            FilterBox {
                id: periodBox
                objectName: "periodFilter"
                width: DesignMetrics.w(84)
                label: rangeWatch.value ? rangeWatch.value.label : ""
                onTapped: {
                    const range = rangeWatch.value
                    if (!range)
                        return
                    CustomDropdown.show(periodBox, range.labels, label => label, range.label).then(chosen => {
                        const index = range.labels.indexOf(chosen)
                        if (index >= 0)
                            range.state = index
                    })
                }
            }
            FilterBox {
                id: sectorBox
                objectName: "sectorFilter"
                width: filters.width - periodBox.width - filters.spacing
                label: sectorWatch.value ? sectorWatch.value.label : ""
                onTapped: {
                    const sector = sectorWatch.value
                    if (!sector)
                        return
                    CustomDropdown.show(sectorBox, sector.labels, label => label, sector.label).then(chosen => {
                        const index = sector.labels.indexOf(chosen)
                        if (index >= 0)
                            sector.state = index
                    })
                }
            }
        }
    }

    ListView {
        id: strip
        objectName: "topTradersPages"
        anchors.top: filterBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        cacheBuffer: width
        visible: !page.desk
        currentIndex: page.startTab
        model: page.desk ? 0 : 5
        onCurrentIndexChanged: page.currentTab = currentIndex

        delegate: Loader {
            required property int index
            width: strip.width
            height: strip.height
            sourceComponent: [gainersView, losersView, turnoverView, volumeView, tradedView][index]
        }
    }

    Component { id: gainersView; TopGainersTabView { onRefreshRequested: page.refresh() } }
    Component { id: losersView; TopLosersTabView { onRefreshRequested: page.refresh() } }
    Component { id: turnoverView; TopTurnoverTabView { onRefreshRequested: page.refresh() } }
    Component { id: volumeView; TopTransactionsTabView { onRefreshRequested: page.refresh() } }
    Component { id: tradedView; TopTradedTabView { onRefreshRequested: page.refresh() } }

    // The desktop body in place of the tabs.
    Loader {
        objectName: "deskTopTradersLoader"
        anchors.fill: parent
        z: 2
        active: page.desk
        sourceComponent: DeskTopTradersPage {
            initialIndex: page.startTab
            openLocation: location => {
                const navigator = page.router ? page.router : deskRouter.value
                if (navigator)
                    navigator.pushLocation(location)
            }
        }
    }
}
