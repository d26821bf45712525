import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.MacdSignal

// "/macd-signal": stocks whose MACD shows a chosen momentum event. The phone
// shows the filter controls, cards and sheets, the desktop the scanner frame;
// both command the one notifier, which outlives the page.
Item {
    id: macdPage
    objectName: "macdSignalPage"

    property var router: null

    readonly property var notifier: macd.value
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    MacdSignalWatch { id: macd }
    AppRouterWatch { id: appRouter }

    // A scan with feedback: the results brought into view when they were not
    // shown, a failure in the snack bar.
    function applyFilter() {
        const n = macdPage.notifier
        if (!n)
            return Promise.resolve()
        macdPage.mediumImpact()
        const shown = n.hasApplied && n.hasResponse
        if (!shown && phoneLoader.item)
            phoneLoader.item.scrollToResultsIfHidden()
        return Tasks.promise(n.scan()).then(() => {
            if (!macdPage.notifier)
                return
            if (!shown && phoneLoader.item)
                phoneLoader.item.scrollToResultsIfHidden()
            if (macdPage.notifier.scanError.length > 0)
                SnackBar.showErrorSnackBar(macdPage, macdPage.notifier.scanError)
            macdPage.lightImpact()
        })
    }

    function applyPreset(preset) {
        const n = macdPage.notifier
        if (!n)
            return Promise.resolve()
        macdPage.mediumImpact()
        n.setSignal(preset.signal)
        n.setDivergence(preset.divergence)
        return applyFilter()
    }

    // A pull: the discovery again, then the scan when one was applied.
    function refresh() {
        const n = macdPage.notifier
        if (!n)
            return Promise.resolve()
        macdPage.mediumImpact()
        return Tasks.promise(n.loadDiscovery()).then(() => {
            if (macdPage.notifier && macdPage.notifier.hasApplied)
                return Tasks.promise(macdPage.notifier.scan())
            return undefined
        }).then(() => macdPage.lightImpact())
    }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    // The indicator chart for the query in force now.
    function openChart(symbol) {
        const n = macdPage.notifier
        if (activeRouter && n)
            activeRouter.pushLocation("/indicator-chart?symbol=" + encodeURIComponent(symbol),
                                      IndicatorChartConfigs.macd(n.signalKey, n.divergenceKey ?? ""))
    }

    Loader {
        id: phoneLoader
        anchors.fill: parent
        active: !macdPage.DesktopLayout.isActive
        sourceComponent: MacdPhone { page: macdPage; notifier: macdPage.notifier }
    }
    Loader {
        id: deskLoader
        anchors.fill: parent
        active: macdPage.DesktopLayout.isActive
        sourceComponent: MacdDesk { page: macdPage; notifier: macdPage.notifier }
    }
}
