import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.BrokerFlow
import Tessaron.StockDetail

// One stock's bulk deals as cards under a summary of the loaded ones; the
// next page loads near the end of the list.
Rectangle {
    id: view
    objectName: "stockBulkDealsView"
    color: AppColors.background

    property string symbol

    readonly property var notifier: deals.value
    readonly property color red: "#EF4444"

    signal mediumImpact()
    signal lightImpact()

    SymbolBulkTransactionsWatch { id: deals; symbol: view.symbol }
    StockWatch { id: stockWatch }
    StockBulkDealsBoard {
        id: board
        symbol: view.symbol
        notifier: view.notifier
        stocks: stockWatch.value
    }

    ListLoadingWidget {
        objectName: "bulkLoading"
        anchors.fill: parent
        visible: !!view.notifier && view.notifier.loading
        itemCount: 5
    }
    ErrorStateWidget {
        objectName: "bulkError"
        anchors.fill: parent
        visible: !!view.notifier && !view.notifier.loading && view.notifier.error !== "" && view.notifier.isEmpty
        message: "Could not load bulk deals. Check your internet."
        retryable: true
        onRetry: view.notifier.refresh()
    }
    EmptyStateWidget {
        objectName: "bulkEmpty"
        anchors.fill: parent
        visible: !!view.notifier && !view.notifier.loading && view.notifier.error === "" && view.notifier.isEmpty
        icon: "layers-2"
        title: "No bulk deals today"
        message: "Big block trades in this stock will show here."
    }

    AppRefreshIndicator {
        anchors.fill: parent
        visible: !!view.notifier && !view.notifier.loading && !view.notifier.isEmpty
        refreshAction: () => {
            view.mediumImpact()
            return Tasks.promise(view.notifier.refresh()).then(() => view.lightImpact())
        }
        ListView {
            id: list
            objectName: "bulkList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            clip: true
            spacing: DesignMetrics.w(10)
            topMargin: DesignMetrics.w(12)
            bottomMargin: DesignMetrics.w(12)
            model: board.cards
            onContentYChanged: {
                if (view.notifier && contentY + height >= contentHeight + originY - 200)
                    view.notifier.loadMore()
            }
            header: Column {
                width: list.width
                spacing: DesignMetrics.w(10)
                bottomPadding: DesignMetrics.w(10)
                StockBulkSummary {
                    x: DesignMetrics.w(12)
                    width: parent.width - 2 * DesignMetrics.w(12)
                    summary: board.summary
                }
                Item {
                    x: DesignMetrics.w(12)
                    width: parent.width - 2 * DesignMetrics.w(12)
                    height: orderPill.height
                    AppText {
                        objectName: "bulkCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: board.countLabel
                        style: AppTextStyle.base.size(12).weight(600).letterSpacing(1.2).color(AppColors.textTertiary)
                    }
                    Rectangle {
                        id: orderPill
                        objectName: "bulkOrder"
                        anchors.right: parent.right
                        width: orderRow.implicitWidth + 2 * DesignMetrics.w(10)
                        height: orderText.implicitHeight + 2 * DesignMetrics.w(6)
                        radius: height / 2
                        color: AppColors.card
                        border.width: 1
                        border.color: AppColors.border
                        Row {
                            id: orderRow
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(4)
                            AppIcon {
                                objectName: "bulkOrderIcon"
                                anchors.verticalCenter: parent.verticalCenter
                                name: "arrow-up-down"
                                size: DesignMetrics.sp(12)
                                color: AppColors.textSecondary
                            }
                            AppText {
                                id: orderText
                                anchors.verticalCenter: parent.verticalCenter
                                text: board.orderLabel
                                style: AppTextStyle.base.size(12).color(AppColors.textSecondary)
                            }
                        }
                        TapHandler { onTapped: board.biggestFirst = !board.biggestFirst }
                    }
                }
            }
            delegate: StockBulkDealCard {
                required property var modelData
                required property int index
                objectName: "bulkDeal-" + index
                x: DesignMetrics.w(12)
                width: list.width - 2 * DesignMetrics.w(12)
                deal: modelData
            }
            footer: Item {
                width: list.width
                height: view.notifier && view.notifier.loadingMore ? DesignMetrics.w(48) : 0
                ProgressRing {
                    anchors.centerIn: parent
                    color: AppColors.brandGreen
                    visible: parent.height > 0
                }
            }
        }
    }
}
