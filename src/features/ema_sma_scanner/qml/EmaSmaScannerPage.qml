import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.EmaSmaScanner

// The moving-average crossover scanner: presets or a custom setup scanned on
// the server. The phone shows cards and sheets, the desktop the scanner
// frame; both call the one notifier, which outlives the page.
Item {
    id: page
    objectName: "emaSmaScannerPage"

    property var router: null

    readonly property var notifier: cross.value
    readonly property var activeRouter: router ? router : appRouter.value

    EmaScannerWatch { id: cross }
    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AppRouterWatch { id: appRouter }

    // Yesterday's results go when the page opens on a new day.
    Component.onCompleted: Qt.callLater(() => { if (page.notifier) page.notifier.maybeRefreshForNewDay() })

    // The scan command: a scan, then its failure in the snack bar.
    function applyFilter() {
        const n = page.notifier
        if (!n)
            return Promise.resolve()
        page.mediumImpact()
        const applied = n.hasApplied
        if (!applied && phoneLoader.item)
            phoneLoader.item.scrollToResultsIfHidden()
        return Tasks.promise(n.scan()).then(() => {
            if (!page.notifier)
                return
            if (!applied && phoneLoader.item)
                phoneLoader.item.scrollToResultsIfHidden()
            if (page.notifier.scanError.length > 0)
                SnackBar.showErrorSnackBar(page, page.notifier.scanError)
            page.lightImpact()
        })
    }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    // The indicator chart for the setup in force now.
    function openChart(symbol) {
        const n = page.notifier
        if (activeRouter && n)
            activeRouter.pushLocation("/indicator-chart?symbol=" + encodeURIComponent(symbol),
                                      IndicatorChartConfigs.ema(n.indicator, n.fast, n.slow, n.direction))
    }

    Loader {
        id: phoneLoader
        anchors.fill: parent
        active: !page.DesktopLayout.isActive
        sourceComponent: EmaPhone {
            notifier: page.notifier
            applyAction: () => page.applyFilter()
            openStockAction: symbol => page.openStock(symbol)
            openChartAction: symbol => page.openChart(symbol)
            onSelectionClick: page.selectionClick()
            onLightImpact: page.lightImpact()
            onMediumImpact: page.mediumImpact()
        }
    }
    Loader {
        id: deskLoader
        anchors.fill: parent
        active: page.DesktopLayout.isActive
        sourceComponent: EmaDesk {
            notifier: page.notifier
            applyAction: () => page.applyFilter()
            openChartAction: symbol => page.openChart(symbol)
        }
    }
}
