import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.Routing
import Tessaron.MarketInfo

// The market-wide daily price history, one card per security and day in the
// server's order; the next page loads as the list nears its end. The same
// page in both layouts.
Rectangle {
    id: page
    objectName: "priceHistoryPage"

    property Router router: appRouter.value
    readonly property AllPriceHistoryNotifier history: watch.value
    readonly property bool hasRows: history !== null && history.items.count > 0

    color: AppColors.background

    AppRouterWatch { id: appRouter }
    AllPriceHistoryWatch { id: watch }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Price History"
        router: page.router
    }

    Item {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }

        ListLoadingWidget {
            objectName: "priceHistoryLoading"
            anchors.fill: parent
            visible: page.history === null || page.history.loading
            itemCount: 8
        }
        ErrorStateWidget {
            objectName: "priceHistoryError"
            anchors.fill: parent
            visible: page.history !== null && !page.history.loading && page.history.error !== "" && !page.hasRows
            message: page.history ? page.history.error : ""
            retryable: true
            onRetry: page.history.refresh()
        }
        EmptyStateWidget {
            objectName: "priceHistoryEmpty"
            anchors.fill: parent
            visible: page.history !== null && !page.history.loading && page.history.error === "" && !page.hasRows
            icon: "chart-line"
            title: "No price history"
            message: "Price history data will appear here when available."
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: page.hasRows && !page.history.loading
            refreshAction: () => page.history.refresh()

            ListView {
                id: list
                objectName: "priceHistoryList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                spacing: DesignMetrics.w(8)
                topMargin: DesignMetrics.w(8)
                bottomMargin: DesignMetrics.w(16)
                boundsBehavior: Flickable.DragOverBounds
                model: page.hasRows ? page.history.items : null
                ScrollBar.vertical: ScrollBar {}
                // At the last 200 pixels the next page is asked for; the
                // notifier ignores a call while one loads or when none is left.
                onContentYChanged: {
                    if (page.history && contentHeight > 0 && contentY + height >= contentHeight + originY - 200)
                        page.history.loadMore()
                }
                footer: Item {
                    width: list.width
                    height: page.history && page.history.hasMore ? DesignMetrics.w(56) : 0
                    ProgressRing {
                        objectName: "priceHistoryMore"
                        anchors.centerIn: parent
                        visible: parent.height > 0
                        width: 24
                        height: 24
                        color: AppColors.brandGreen
                    }
                }
                delegate: PriceHistoryCard {
                    x: DesignMetrics.w(12)
                    width: list.width - 2 * x
                }
            }
        }
    }
}
