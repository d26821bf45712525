import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.BulkDeals

// The desktop bulk transactions page: the day's summary over its deals, its
// stocks or its brokers, the view and the deal order in the side pane. It
// watches the bulk day itself and refreshes it as the phone page does.
DeskToolLayout {
    id: view
    objectName: "deskBulkTransactionsPage"

    readonly property var notifier: watch.value
    readonly property bool hasDay: notifier !== null && notifier.hasDay
    readonly property bool waiting: notifier === null || (notifier.loading && !notifier.hasDay)
    readonly property bool failed: notifier !== null && !notifier.loading && notifier.error !== ""
    property int tabIndex: 0
    property bool biggestFirst: false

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

    BulkDayWatch { id: watch }
    BulkPriceFeed { notifier: view.notifier }
    AppRouterWatch { id: router }

    title: "Bulk Transactions"
    icon: DeskToolIcon { icon: "banknote" }
    actions: [
        DeskButton { objectName: "deskBulkRefresh"; label: "Refresh"; icon: "refresh-cw"; compact: true; pressAction: () => view.refresh() }
    ]
    side: [
        DeskPaneSection {
            title: "View"
            DeskOptionList {
                objectName: "deskBulkTabs"
                options: [{ value: 0, label: "All deals" }, { value: 1, label: "By stock" }, { value: 2, label: "By broker" }]
                selected: view.tabIndex
                changeAction: v => view.tabIndex = v
            }
        },
        DeskPaneSection {
            title: "Deal order"
            visible: view.tabIndex === 0
            DeskOptionList {
                objectName: "deskBulkOrder"
                options: [{ value: false, label: "Newest first" }, { value: true, label: "Biggest first" }]
                selected: view.biggestFirst
                changeAction: v => view.biggestFirst = v
            }
        }
    ]
    body: Item {
        DeskSkeletonRows { visible: view.waiting; width: parent.width; count: 8 }
        DeskEmpty {
            objectName: "deskBulkError"
            anchors.centerIn: parent
            visible: !view.waiting && view.failed
            icon: "alert-circle"
            title: "Failed to load"
            message: "Could not load bulk deals. Check your internet."
            actionLabel: "Retry"
            action: () => view.refresh()
        }
        DeskEmpty {
            objectName: "deskBulkEmpty"
            anchors.centerIn: parent
            visible: !view.waiting && !view.failed && view.hasDay && view.notifier.isEmpty
            icon: "inbox"
            title: "No bulk transactions"
            message: "Bulk deals will appear here once the market trades."
        }
        BulkSummaryCard {
            id: summaryCard
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(16)
            width: parent.width - 2 * x
            visible: list.visible
            summary: view.notifier ? view.notifier.summary : ({})
            openStock: symbol => view.openStock(symbol)
        }
        ListView {
            id: list
            objectName: "deskBulkList"
            x: DesignMetrics.w(16)
            y: summaryCard.y + summaryCard.height + DesignMetrics.w(10)
            width: parent.width - 2 * x
            height: parent.height - y
            visible: !view.waiting && !view.failed && view.hasDay && !view.notifier.isEmpty
            clip: true
            spacing: DesignMetrics.w(10)
            model: !view.notifier ? null
                 : view.tabIndex === 1 ? view.notifier.stocks
                 : view.tabIndex === 2 ? view.notifier.brokers
                 : view.biggestFirst ? view.notifier.dealsBiggestFirst : view.notifier.deals
            footer: Item { width: 1; height: DesignMetrics.w(16) }
            delegate: Loader {
                required property var model
                required property int index
                width: list.width
                sourceComponent: view.tabIndex === 1 ? stockCard : view.tabIndex === 2 ? brokerCard : dealCard
                Component {
                    id: dealCard
                    BulkDealCard {
                        deal: model
                        hints: view.notifier.pricesRevision, view.notifier.hints(model.index)
                        tapAction: () => view.openStock(model.symbol)
                    }
                }
                Component {
                    id: stockCard
                    BulkStockCard {
                        stock: model
                        rank: index + 1
                        dayTotal: view.notifier.summary.totalAmount
                        price: view.notifier.pricesRevision, view.notifier.priceOf(model.symbol)
                        tapAction: () => view.openStock(model.symbol)
                    }
                }
                Component {
                    id: brokerCard
                    BulkBrokerCard {
                        broker: model
                        rank: index + 1
                        tapAction: () => view.openBroker(model.brokerId)
                    }
                }
            }
        }
    }
}
