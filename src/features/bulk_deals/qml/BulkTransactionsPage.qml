import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.BrokerFlow
import Tessaron.BulkDeals

// "/bulk-transactions": the latest day's bulk deals every deal, by stock
// and by broker under the day's summary. The tab and the deal order are this
// visit's and outlive reloads.
Page {
    id: root
    objectName: "bulkTransactionsPage"
    background: Rectangle { color: AppColors.background }

    readonly property var notifier: watch.value
    readonly property bool hasDay: notifier !== null && notifier.hasDay
    readonly property bool waiting: notifier === null || (notifier.loading && !notifier.hasDay)
    readonly property bool failed: notifier !== null && !notifier.loading && notifier.error !== ""
    property int tabIndex: 0
    property bool biggestFirst: false

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    BulkDayWatch { id: watch }
    BulkPriceFeed { notifier: root.notifier }
    AppRouterWatch { id: router }

    function refresh() {
        return notifier ? notifier.refresh() : Promise.resolve()
    }
    function openStock(symbol) {
        if (router.value && symbol)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function openBroker(brokerId) {
        if (router.value && brokerId)
            router.value.pushLocation("/broker-favourite-stocks", brokerId)
    }

    Loader {
        objectName: "bulkDesk"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DeskBulkTransactionsPage {}
    }

    Loader {
        objectName: "bulkPhone"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive
        sourceComponent: Item {
            CustomAppBar {
                id: bar
                width: parent.width
                title: "Bulk Transactions"
                actions: [ BulkMuteToggleButton {} ]
            }
            Item {
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                ListLoadingWidget {
                    objectName: "bulkLoading"
                    anchors.fill: parent
                    visible: root.waiting
                    itemCount: 8
                }
                ErrorStateWidget {
                    objectName: "bulkError"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: !root.waiting && root.failed
                    message: "Could not load bulk deals. Check your internet."
                    retryable: true
                    onRetry: root.refresh()
                }
                EmptyStateWidget {
                    objectName: "bulkEmpty"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: !root.waiting && !root.failed && root.hasDay && root.notifier.isEmpty
                    icon: "inbox"
                    title: "No bulk transactions"
                    message: "Bulk deals will appear here once the market trades."
                }
                Loader {
                    anchors.fill: parent
                    active: !root.waiting && !root.failed && root.hasDay && !root.notifier.isEmpty
                    sourceComponent: SlidingToggleScrollTabs {
                        objectName: "bulkTabs"
                        headerSections: [
                            Component {
                                Item {
                                    implicitHeight: summaryCard.implicitHeight + DesignMetrics.w(12)
                                    BulkSummaryCard {
                                        id: summaryCard
                                        x: DesignMetrics.w(12)
                                        y: DesignMetrics.w(12)
                                        width: parent.width - 2 * x
                                        summary: root.notifier.summary
                                        openStock: symbol => root.openStock(symbol)
                                        onSelectionClick: root.selectionClick()
                                    }
                                }
                            }
                        ]
                        options: [
                            { label: "All deals", icon: "list", color: AppColors.brandGreen },
                            { label: "By stock", icon: "building-2", color: AppColors.info },
                            { label: "By broker", icon: "users", color: AppColors.violet }
                        ]
                        tabs: [dealsTab, stocksTab, brokersTab]
                        initialIndex: root.tabIndex
                        refreshAction: () => root.refresh()
                        onChanged: index => root.tabIndex = index
                        onSelectionClick: root.selectionClick()
                        onLightImpact: root.lightImpact()
                        onMediumImpact: root.mediumImpact()
                    }
                }
            }
        }
    }

    Component {
        id: dealsTab
        Column {
            objectName: "bulkDealsTab"
            spacing: DesignMetrics.w(10)
            padding: DesignMetrics.w(12)
            Item {
                width: parent.width - 2 * parent.padding
                height: orderPill.height
                AppText {
                    objectName: "dealsCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.notifier.deals.count + " DEALS"
                    style: AppTextStyle.base.size(12).weight(600).letterSpacing(1.2).color(AppColors.textTertiary)
                }
                Rectangle {
                    id: orderPill
                    objectName: "dealsOrder"
                    anchors.right: parent.right
                    width: orderRow.implicitWidth + 2 * DesignMetrics.w(10)
                    height: orderRow.implicitHeight + 2 * DesignMetrics.w(6)
                    radius: height / 2
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.border
                    Row {
                        id: orderRow
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(4)
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow-up-down"
                            size: DesignMetrics.sp(12)
                            color: AppColors.textSecondary
                        }
                        // The two labels cross-fade over 180 ms.
                        Item {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(newest.implicitWidth, biggest.implicitWidth)
                            height: newest.implicitHeight
                            AppText {
                                id: newest
                                objectName: "orderNewest"
                                anchors.right: parent.right
                                opacity: root.biggestFirst ? 0 : 1
                                Behavior on opacity { NumberAnimation { duration: 180 } }
                                text: "Newest first"
                                style: AppTextStyle.base.size(12).weight(500).textSecondary
                            }
                            AppText {
                                id: biggest
                                objectName: "orderBiggest"
                                anchors.right: parent.right
                                opacity: root.biggestFirst ? 1 : 0
                                Behavior on opacity { NumberAnimation { duration: 180 } }
                                text: "Biggest first"
                                style: AppTextStyle.base.size(12).weight(500).textSecondary
                            }
                        }
                    }
                    TapHandler {
                        onTapped: {
                            root.selectionClick()
                            root.biggestFirst = !root.biggestFirst
                        }
                    }
                }
            }
            Repeater {
                objectName: "dealCards"
                model: root.biggestFirst ? root.notifier.dealsBiggestFirst : root.notifier.deals
                delegate: BulkDealCard {
                    required property var model
                    width: parent.width - 2 * parent.padding
                    deal: model
                    hints: root.notifier.pricesRevision, root.notifier.hints(model.index)
                    tapAction: () => root.openStock(model.symbol)
                    onLightImpact: root.lightImpact()
                }
            }
        }
    }

    Component {
        id: stocksTab
        Column {
            objectName: "bulkStocksTab"
            spacing: DesignMetrics.w(10)
            padding: DesignMetrics.w(12)
            Repeater {
                model: root.notifier.stocks
                delegate: BulkStockCard {
                    required property var model
                    required property int index
                    width: parent.width - 2 * parent.padding
                    stock: model
                    rank: index + 1
                    dayTotal: root.notifier.summary.totalAmount
                    price: root.notifier.pricesRevision, root.notifier.priceOf(model.symbol)
                    tapAction: () => root.openStock(model.symbol)
                    onLightImpact: root.lightImpact()
                }
            }
        }
    }

    Component {
        id: brokersTab
        Column {
            objectName: "bulkBrokersTab"
            spacing: DesignMetrics.w(10)
            padding: DesignMetrics.w(12)
            Repeater {
                model: root.notifier.brokers
                delegate: BulkBrokerCard {
                    required property var model
                    required property int index
                    width: parent.width - 2 * parent.padding
                    broker: model
                    rank: index + 1
                    tapAction: () => root.openBroker(model.brokerId)
                    onLightImpact: root.lightImpact()
                }
            }
        }
    }
}
