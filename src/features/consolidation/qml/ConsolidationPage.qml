import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.Consolidation

// "/consolidation": stocks coiled inside a tight, quiet price box, by where
// the price sits in it. The notifier outlives the page, so its band, filters
// and rows show at once on coming back.
Item {
    id: coilPage
    objectName: "consolidationPage"

    property var router: null

    readonly property var notifier: coil.value
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    ConsolidationWatch { id: coil }
    AppRouterWatch { id: appRouter }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    // The band's colour on the phone; the desk maps it to its own tones.
    function bandColor(band) {
        switch (band) {
        case "lowerBand": return AppColors.loss
        case "midBand": return AppColors.info
        case "upperBand": return AppColors.gain
        default: return AppColors.textTertiary
        }
    }
    function bandIcon(band) {
        return band === "lowerBand" ? "chevrons-down" : band === "upperBand" ? "chevrons-up" : "minus"
    }

    Loader {
        objectName: "consolidationLayout"
        anchors.fill: parent
        active: coilPage.notifier !== null
        sourceComponent: coilPage.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        ConsolidationDesk { page: coilPage; notifier: coilPage.notifier }
    }
    Component {
        id: phone
        ConsolidationPhone { page: coilPage; notifier: coilPage.notifier }
    }
}
