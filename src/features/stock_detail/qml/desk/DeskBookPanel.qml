import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.StockDetail

// The order book panel of the depth tab: the totals, their ratio and
// pressure over every level of both sides while the market is open. The
// depth is asked for only then.
DeskPanel {
    id: panel
    objectName: "deskBookPanel"

    property string symbol
    readonly property var summary: summaryWatch.value
    readonly property bool hasSummary: summary !== null && summary.hasSummary
    readonly property bool marketOpen: hasSummary && summary.summary.marketStatus === "open"
    readonly property MarketDepthNotifier depth: panel.depthLoader.item ? panel.depthLoader.item.value : null
    readonly property string view: !hasSummary ? "waiting"
        : !marketOpen ? "closed"
        : depth === null || depth.loading ? "loading"
        : depth.phase === "filled" ? "book"
        : depth.phase === "failed" ? "error" : "empty"

    function refresh() {
        if (panel.depth)
            panel.depth.refresh()
    }

    title: "Order book"
    actions: panel.marketOpen ? [panel.refreshButton] : []

    MarketSummaryStreamWatch { id: summaryWatch }
    // The states below are made only while they show, and the placeholder
    // only once the panel is made: a book loaded already shows at once.
    property bool made: false
    Component.onCompleted: made = true
    // Not content: the panel's first child item is its body.
    readonly property Loader depthLoader: Loader {
        active: panel.marketOpen
        sourceComponent: MarketDepthWatch { symbol: panel.symbol }
    }
    readonly property DeskIconButton refreshButton: DeskIconButton {
        objectName: "bookRefresh"
        visible: panel.marketOpen
        icon: "refresh-cw"
        tooltip: "Refresh"
        boxSize: 28
        iconSize: 14
        pressAction: () => panel.refresh()
    }

    Item {
        implicitHeight: panel.view === "book" ? bookColumn.implicitHeight
                      : panel.view === "waiting" || panel.view === "loading" ? skeleton.height : 240
        Loader {
            id: skeleton
            width: parent.width
            active: panel.made && (panel.view === "waiting" || panel.view === "loading")
            sourceComponent: DeskPanelSkeleton { lines: 6 }
        }
        Loader {
            anchors.fill: parent
            active: panel.view === "closed"
            sourceComponent: DeskEmpty {
                objectName: "bookClosed"
                icon: "clock-3"
                title: "Market closed"
            }
        }
        Loader {
            anchors.fill: parent
            active: panel.view === "empty"
            sourceComponent: DeskEmpty {
                objectName: "bookEmpty"
                icon: "inbox"
                title: "No orders"
            }
        }
        Loader {
            anchors.fill: parent
            active: panel.view === "error"
            sourceComponent: DeskError {
                objectName: "bookError"
                retryAction: () => panel.refresh()
            }
        }
        Column {
            id: bookColumn
            width: parent.width
            visible: panel.view === "book"
            spacing: 16
            Row {
                width: parent.width
                DeskStat {
                    objectName: "bookBuyQty"
                    width: parent.width / 3
                    label: "Buy qty"
                    value: panel.depth ? DeskFormat.whole(panel.depth.totalBuyQty) : "-"
                    valueColor: DeskPalette.gain
                }
                DeskStat {
                    objectName: "bookSellQty"
                    width: parent.width / 3
                    label: "Sell qty"
                    value: panel.depth ? DeskFormat.whole(panel.depth.totalSellQty) : "-"
                    valueColor: DeskPalette.loss
                }
                DeskStat {
                    objectName: "bookRatio"
                    width: parent.width / 3
                    alignEnd: true
                    label: "Buy/sell ratio"
                    value: panel.depth ? DeskOrderBookRows.ratio(panel.depth.totalBuyQty, panel.depth.totalSellQty) : "-"
                }
            }
            DeskDepthPressure {
                width: parent.width
                buy: panel.depth ? panel.depth.totalBuyQty : 0
                sell: panel.depth ? panel.depth.totalSellQty : 0
            }
            DeskOrderBook {
                width: parent.width
                height: implicitHeight
                depth: panel.depth
                showOrders: true
                rowHeight: 36
            }
        }
    }
}
