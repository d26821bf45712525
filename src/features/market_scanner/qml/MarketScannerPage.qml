import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Market
import Tessaron.SnackBar
import Tessaron.ScannerKit
import Tessaron.MarketScanner

// The market level scanner: pivot points, company size, Fibonacci levels or
// support/resistance, by the `kind` its route gives. The desktop layout is
// the scanner frame; the phone's is the kind's filters over result cards.
// Both call one notifier per kind, which outlives the page.
Item {
    id: page
    objectName: "marketScannerPage"

    property string kind: "pivot"
    property var router: null

    readonly property var notifier: scan.value
    readonly property bool marketOpen: market.value ? market.value.isOpen : false
    readonly property var activeRouter: router ? router : appRouter.value

    MarketScannerWatch { id: scan; kind: page.kind }
    MarketSummaryStreamWatch { id: market }
    AppRouterWatch { id: appRouter }

    // Only a live pivot scan refreshes by itself, while the market is open.
    LiveRefreshMixin {
        liveEnabled: page.kind === "pivot" && page.notifier !== null && page.notifier.isLive
        refresh: () => page.notifier.scan()
    }

    // A scan once the document is there and nothing was applied (first
    // opening, or after a reset), checked again after the frame.
    Connections {
        target: page.notifier
        function onStateChanged() { page.scheduleFirstScan() }
    }
    Component.onCompleted: scheduleFirstScan()

    function needsFirstScan() {
        const n = page.notifier
        return n !== null && n.hasDiscovery && !n.hasApplied && !n.scanning && !n.hasResponse
    }
    function scheduleFirstScan() {
        if (needsFirstScan())
            Qt.callLater(() => { if (page.needsFirstScan()) page.notifier.scan() })
    }

    // The run-scan control: a scan, then its failure in the snack bar.
    function runScan() {
        const applied = notifier.hasApplied
        const body = phoneLoader.item
        if (!applied && body)
            body.scrollToResultsIfHidden()
        return Tasks.promise(notifier.scan()).then(() => {
            if (!applied && phoneLoader.item)
                phoneLoader.item.scrollToResultsIfHidden()
            if (page.notifier && page.notifier.scanError.length > 0)
                SnackBar.showErrorSnackBar(page, page.notifier.scanError)
        })
    }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Loader {
        id: phoneLoader
        anchors.fill: parent
        active: !page.DesktopLayout.isActive
        sourceComponent: MarketScanPhone {
            notifier: page.notifier
            kind: page.kind
            marketOpen: page.marketOpen
            runScanAction: () => page.runScan()
            openStockAction: symbol => page.openStock(symbol)
        }
    }
    Loader {
        id: deskLoader
        anchors.fill: parent
        active: page.DesktopLayout.isActive
        sourceComponent: MarketScanDesk {
            notifier: page.notifier
            kind: page.kind
            marketOpen: page.marketOpen
            runScanAction: () => page.runScan()
        }
    }
}
