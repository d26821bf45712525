import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.DeskFrame
import Tessaron.Market
import Tessaron.SnackBar
import Tessaron.ScannerKit
import Tessaron.BollingerScanner

// The Bollinger scanner: stocks by their place against their bands, live
// while the market is open and on settled candles otherwise. One notifier
// drives both layouts; every filter calls its setter, then applyFilter().
Page {
    id: root
    objectName: "bollingerScannerPage"
    background: Rectangle { color: AppColors.background }

    readonly property BollingerScannerNotifier scanner: boll.value
    readonly property bool marketOpen: market.value ? market.value.isOpen : false

    // A visible scan after a filter change; its failure shows in a snack bar.
    function applyFilter() {
        if (!scanner)
            return Promise.resolve()
        root.mediumImpact()
        const hadApplied = scanner.hasApplied
        const scanning = scanner.scan(false)
        if (!hadApplied && phoneView.item)
            phoneView.item.scrollToResultsIfHidden()
        return Tasks.promise(scanning).then(() => {
            if (!root.scanner)
                return
            if (!hadApplied && phoneView.item)
                phoneView.item.scrollToResultsIfHidden()
            if (root.scanner.scanError.length > 0)
                SnackBar.showErrorSnackBar(root, root.scanner.scanError)
            root.lightImpact()
        })
    }

    function syncLive() {
        live.syncLiveRefresh()
    }

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    BollingerScannerWatch { id: boll }
    MarketSummaryStreamWatch { id: market }

    LiveRefreshMixin {
        id: live
        liveEnabled: root.scanner !== null && root.scanner.isLive
        refresh: () => root.scanner ? root.scanner.scan(true) : undefined
    }

    Component.onCompleted: Qt.callLater(() => {
        if (root.scanner)
            root.scanner.maybeRefreshForNewDay()
    })

    Loader {
        id: phoneView
        objectName: "bollingerPhone"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive
        sourceComponent: BollingerPhone { page: root }
    }
    Loader {
        id: deskView
        objectName: "bollingerDesk"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: BollingerDesk { page: root }
    }
}
