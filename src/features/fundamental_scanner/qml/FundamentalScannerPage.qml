import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// "/fundamental-scanner": companies ranked by the figures of their latest
// filings. The phone shows cards and sheets, the desktop the scanner frame;
// both command the one notifier, which outlives the fundPage.
Item {
    id: fundPage
    objectName: "fundamentalScannerPage"

    property var router: null

    readonly property var notifier: fund.value
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    FundamentalScannerWatch { id: fund }
    AppRouterWatch { id: appRouter }

    // The scan command: the scan, its failure in the snack bar, and on the
    // first scan since a reset the results brought into view.
    function scan() {
        const n = fundPage.notifier
        if (!n)
            return Promise.resolve()
        fundPage.mediumImpact()
        const applied = n.hasApplied
        if (!applied && phoneLoader.item)
            phoneLoader.item.scrollToResultsIfHidden()
        return Tasks.promise(n.scan()).then(() => {
            if (!fundPage.notifier)
                return
            if (!applied && phoneLoader.item)
                phoneLoader.item.scrollToResultsIfHidden()
            if (fundPage.notifier.scanError.length > 0)
                SnackBar.showErrorSnackBar(fundPage, fundPage.notifier.scanError)
            fundPage.lightImpact()
        })
    }
    function applyPreset(key) {
        if (!fundPage.notifier)
            return
        fundPage.selectionClick()
        fundPage.notifier.applyPreset(key)
        fundPage.scan()
    }
    function presetColour(tone) {
        return tone === "info" ? AppColors.info : tone === "accent" ? AppColors.accent
             : tone === "amber" ? "#C98F0A" : AppColors.brandGreen
    }
    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function openLearn() {
        fundPage.selectionClick()
        return ScannerLearn.showScannerLearnSheet(fundPage, FundamentalWords.education())
    }

    Loader {
        id: phoneLoader
        objectName: "fundamentalPhoneLoader"
        anchors.fill: parent
        active: fundPage.notifier !== null && !fundPage.DesktopLayout.isActive
        sourceComponent: FundPhone { page: fundPage; notifier: fundPage.notifier }
    }
    Loader {
        id: deskLoader
        objectName: "fundamentalDeskLoader"
        anchors.fill: parent
        active: fundPage.notifier !== null && fundPage.DesktopLayout.isActive
        sourceComponent: FundDesk { page: fundPage; notifier: fundPage.notifier }
    }
}
