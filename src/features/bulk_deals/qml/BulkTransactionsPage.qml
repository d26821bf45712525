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
        BulkDealsTab {
            notifier: root.notifier
            biggestFirst: root.biggestFirst
            openStock: symbol => root.openStock(symbol)
            onOrderToggled: root.biggestFirst = !root.biggestFirst
            onSelectionClick: root.selectionClick()
            onLightImpact: root.lightImpact()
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
