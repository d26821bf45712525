import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.StockDetail

// The overview's "Market depth": the pressure and the best five levels of
// each side while the market is open; the depth is asked for only then.
DeskPanel {
    id: panel
    objectName: "overviewDepth"

    property string symbol
    property var openTab: null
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

    title: "Market depth"
    viewAllAction: () => { if (typeof panel.openTab === "function") panel.openTab(2) }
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
        objectName: "overviewDepthRefresh"
        visible: panel.marketOpen
        icon: "refresh-cw"
        tooltip: "Refresh"
        boxSize: 28
        iconSize: 14
        pressAction: () => panel.refresh()
    }

    Item {
        implicitHeight: panel.view === "book" ? book.implicitHeight
                      : panel.view === "waiting" || panel.view === "loading" ? skeleton.height : 120
        Loader {
            id: skeleton
            width: parent.width
            active: panel.made && (panel.view === "waiting" || panel.view === "loading")
            sourceComponent: DeskPanelSkeleton { lines: 5 }
        }
        Loader {
            anchors.fill: parent
            active: panel.view === "closed"
            sourceComponent: DeskEmpty {
                objectName: "overviewDepthClosed"
                compact: true
                icon: "clock-3"
                title: "Market closed"
            }
        }
        Loader {
            anchors.fill: parent
            active: panel.view === "empty"
            sourceComponent: DeskEmpty {
                compact: true
                icon: "inbox"
                title: "No orders"
            }
        }
        Loader {
            anchors.fill: parent
            active: panel.view === "error"
            sourceComponent: DeskError {
                retryAction: () => panel.refresh()
            }
        }
        Column {
            id: book
            width: parent.width
            visible: panel.view === "book"
            spacing: 12
            DeskDepthPressure {
                width: parent.width
                buy: panel.depth ? panel.depth.totalBuyQty : 0
                sell: panel.depth ? panel.depth.totalSellQty : 0
            }
            DeskOrderBook {
                width: parent.width
                height: implicitHeight
                depth: panel.depth
                showOrders: false
                levelLimit: 5
                rowHeight: 30
            }
        }
    }
}
