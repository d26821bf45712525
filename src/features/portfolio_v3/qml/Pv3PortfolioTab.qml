import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// The "Portfolio" tab: the value card, the performance chart, the dividends
// and the holdings with their filter and sort, under a pull-to-refresh.
ListView {
    id: tab
    objectName: "pv3PortfolioTab"
    highlightMoveDuration: 0
    highlightResizeDuration: 0

    property var host: null
    readonly property var portfolio: host ? host.portfolio : null
    readonly property var active: host ? host.active : ({})
    readonly property var holdings: portfolio ? portfolio.holdings : []
    readonly property color accent: host ? host.accent : AppColors.brandGreen
    property bool refreshing: false

    clip: true
    boundsBehavior: Flickable.DragOverBounds
    spacing: DesignMetrics.w(9)
    // A count, so that a live price updates the rows in place.
    model: holdings.length
    onDragEnded: {
        if (contentY < -DesignMetrics.w(70) && !refreshing && host) {
            refreshing = true
            host.refresh().then(() => tab.refreshing = false)
        }
    }
    BusyIndicator {
        objectName: "refreshSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        running: tab.refreshing
        visible: running
        palette.dark: tab.accent
    }

    header: Column {
        width: tab.width
        bottomPadding: DesignMetrics.w(10)
        Pv3FadeIn {
            x: DesignMetrics.w(16)
            width: parent.width - 2 * x
            index: 0
            Item { width: parent.width; height: DesignMetrics.w(4) }
            Pv3HeroCard {
                y: DesignMetrics.w(4)
                width: parent ? parent.width : 0
                totals: tab.portfolio ? tab.portfolio.totals : ({})
                format: tab.portfolio
                accent: tab.accent
                expanded: tab.host ? tab.host.heroExpanded : false
                toggle: () => tab.host.heroExpanded = !tab.host.heroExpanded
                marketOpen: tab.host ? tab.host.marketOpen : false
                // The page's pager keeps this tab while the other one shows.
                seen: !tab.host || tab.host.tabPosition === undefined || tab.host.tabPosition < 1
            }
        }
        Item { width: 1; height: DesignMetrics.w(14) }
        Pv3FadeIn {
            x: DesignMetrics.w(16)
            width: parent.width - 2 * x
            index: 1
            Column {
            width: parent ? parent.width : 0
            Rectangle {
                objectName: "chartLoading"
                visible: !!tab.portfolio && tab.portfolio.historyState === "loading"
                width: parent ? parent.width : 0
                height: visible ? DesignMetrics.w(62) : 0
                radius: DesignMetrics.w(20)
                color: AppColors.card
                border.width: 1
                border.color: AppColors.border
                BusyIndicator { anchors.centerIn: parent; width: DesignMetrics.w(20); height: width; running: parent.visible; palette.dark: tab.accent }
            }
            // A holding whose prices could not be read: no chart that leaves it out.
            Rectangle {
                objectName: "chartFailed"
                visible: !!tab.portfolio && tab.portfolio.historyState === "failed"
                width: parent ? parent.width : 0
                height: visible ? chartFailedMessage.implicitHeight : 0
                radius: DesignMetrics.w(20)
                color: AppColors.card
                border.width: 1
                border.color: AppColors.border
                Pv3Message {
                    id: chartFailedMessage
                    width: parent.width
                    icon: "cloud-off"
                    tint: AppColors.loss
                    title: "Could not load the performance chart"
                    text: tab.portfolio ? tab.portfolio.historyError : ""
                    actionLabel: "Retry"
                    action: () => tab.portfolio.retryHistory()
                }
            }
            Pv3PerformanceChart {
                objectName: "performanceChart"
                visible: !!tab.portfolio && (tab.portfolio.historyState === "filled" || tab.portfolio.historyState === "empty")
                width: parent ? parent.width : 0
                values: tab.portfolio ? tab.portfolio.historyValues : []
                points: tab.portfolio && tab.host && tab.host.chartExpanded ? tab.portfolio.historyPoints : []
                change: tab.portfolio ? tab.portfolio.historyChange : ({})
                range: tab.portfolio ? tab.portfolio.range : 1
                rangePicked: i => tab.portfolio.setRange(i)
                accent: tab.accent
                expanded: tab.host ? tab.host.chartExpanded : false
                toggle: () => tab.host.chartExpanded = !tab.host.chartExpanded
            }
            // Drawn from prices read before: say that the latest read failed.
            Pv3Pressable {
                objectName: "chartStale"
                visible: !!tab.portfolio && tab.portfolio.historyState === "filled" && tab.portfolio.historyError !== ""
                width: parent ? parent.width : 0
                height: visible ? staleText.implicitHeight + DesignMetrics.w(12) : 0
                tapAction: () => tab.portfolio.retryHistory()
                accessibleName: staleText.text
                AppText {
                    id: staleText
                    y: DesignMetrics.w(8)
                    x: DesignMetrics.w(4)
                    width: parent.width - 2 * x
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text11Medium.poppins
                    color: AppColors.loss
                    text: (tab.portfolio ? tab.portfolio.historyError : "") + " Tap to retry."
                }
            }
            }
        }
        Item { width: 1; height: dividendCard.visible ? DesignMetrics.w(14) : 0 }
        Pv3FadeIn {
            id: dividendCard
            visible: !!tab.portfolio && !!tab.portfolio.dividends.visible
            x: DesignMetrics.w(16)
            width: parent.width - 2 * x
            index: 3
            Pv3DividendCard {
                width: parent ? parent.width : 0
                summary: tab.portfolio ? tab.portfolio.dividends : ({})
                expanded: tab.host ? tab.host.dividendsExpanded : false
                toggle: () => tab.host.dividendsExpanded = !tab.host.dividendsExpanded
                add: index => tab.host.recordDividend(index, tab.active.id)
                viewAll: () => tab.host.openAllDividends(tab.active.id)
            }
        }
        Pv3FadeIn {
            x: DesignMetrics.w(16)
            width: parent.width - 2 * x
            index: 4
            Item {
                objectName: "holdingsHeader"
                y: DesignMetrics.w(18)
                width: parent ? parent.width : 0
                height: DesignMetrics.w(18) + DesignMetrics.w(28)
                Pv3Pressable {
                    objectName: "filterOpener"
                    width: parent.width - sortPill.width - DesignMetrics.w(8)
                    height: DesignMetrics.w(28)
                    tapAction: () => tab.host.openFilterSheet()
                    Row {
                        width: parent ? parent.width : 0
                        height: DesignMetrics.w(28)
                        spacing: DesignMetrics.w(4)
                        AppText {
                            objectName: "filterLabel"
                            width: Math.min(implicitWidth, parent.width - DesignMetrics.w(56))
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            anchors.verticalCenter: parent.verticalCenter
                            style: AppTextStyle.text16Bold.poppins
                            color: AppColors.textPrimary
                            text: tab.portfolio ? tab.portfolio.filterLabel : ""
                        }
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: DesignMetrics.w(16); color: AppColors.textSecondary }
                        AppText {
                            objectName: "holdingCount"
                            anchors.verticalCenter: parent.verticalCenter
                            style: AppTextStyle.text12Medium.poppins
                            color: AppColors.textTertiary
                            text: String(tab.holdings.length)
                        }
                    }
                }
                Pv3Pressable {
                    id: sortPill
                    objectName: "sortOpener"
                    anchors.right: parent.right
                    width: sortRow.implicitWidth + DesignMetrics.w(20)
                    height: DesignMetrics.w(28)
                    tapAction: () => tab.host.openSortSheet()
                    Rectangle {
                        width: sortPill.width; height: sortPill.height; radius: height / 2
                        color: AppColors.surface; border.width: 1; border.color: AppColors.border
                        Row {
                            id: sortRow
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(4)
                            AppIcon { name: "arrow-up-down"; size: DesignMetrics.w(13); color: AppColors.textSecondary }
                            AppText {
                                objectName: "sortLabel"
                                style: AppTextStyle.text11Medium.poppins
                                color: AppColors.textSecondary
                                text: tab.portfolio ? tab.portfolio.sortLabel : ""
                            }
                        }
                    }
                }
            }
        }
        Pv3Message {
            objectName: "holdingsEmpty"
            visible: tab.holdings.length === 0
            x: DesignMetrics.w(16)
            width: parent.width - 2 * x
            icon: "inbox"
            title: tab.portfolio && tab.portfolio.filter === 3 ? "Nothing sold yet" : "No stocks here"
            text: tab.portfolio && tab.portfolio.filter === 3 ? "Stocks you sell fully will show up here."
                                                              : "Try a different option from the list above."
        }
    }
    delegate: Pv3FadeIn {
        id: rowItem
        required index
        readonly property var holding: tab.holdings[index] || ({})
        x: DesignMetrics.w(16)
        width: tab.width - 2 * x
        Column {
            width: parent ? parent.width : 0
            Pv3HoldingCard {
                visible: !rowItem.holding.isClosed
                width: parent ? parent.width : 0
                holding: rowItem.holding
                todaysMove: tab.portfolio ? tab.portfolio.sort === 2 : false
                opened: () => tab.host.openHoldingDetail(rowItem.holding.symbol, tab.active.id)
                more: () => tab.host.openHoldingActions(rowItem.holding, tab.active.id)
            }
            Pv3ClosedHoldingRow {
                visible: !!rowItem.holding.isClosed
                width: parent ? parent.width : 0
                holding: rowItem.holding
                opened: () => tab.host.openHoldingDetail(rowItem.holding.symbol, tab.active.id)
            }
        }
    }
    footer: Item { width: 1; height: DesignMetrics.w(96) }
}
