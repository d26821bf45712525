import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.MarketScanner

// The phone layout: the app bar with the kind's explainer, pull to refresh
// and the kind's body (or the document's loading or error card).
Rectangle {
    id: phone

    property var notifier: null
    property string kind: "pivot"
    property bool marketOpen: false
    property var runScanAction: null
    property var openStockAction: null

    color: AppColors.background

    // Brings the results into view when they lie off screen.
    function scrollToResultsIfHidden() {
        Qt.callLater(() => {
            const section = bodyLoader.item ? bodyLoader.item.results : null
            if (!section || section.height <= 0)
                return
            const top = section.mapToItem(flick, 0, 0).y
            const visible = top < flick.height - DesignMetrics.w(80) && top + section.height > DesignMetrics.w(56)
            if (visible)
                return
            const target = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                                flick.contentY + top - flick.height * 0.08))
            scrollTo.to = target
            scrollTo.restart()
        })
    }

    // The tapped row's sheet; "open" from it leads to the stock's own page.
    property var sheetRow: ({})
    function openStockSheet(item) {
        notifier.loadDetail(item.symbol)
        phone.sheetRow = item.json
        sheetHost.createObject(phone, { initialSize: 0.88, minSize: 0.5, maxSize: 0.95 }).presentWith(stockSheet).then(answer => {
            if (answer === "open" && typeof phone.openStockAction === "function")
                phone.openStockAction(item.symbol)
        })
    }

    function openAdvanced() {
        sheetHost.createObject(phone, { maxHeightRatio: 0.9, cornerRadius: DesignMetrics.w(22) }).presentWith(advancedSheet)
    }

    NumberAnimation {
        id: scrollTo
        target: flick
        property: "contentY"
        duration: 520
        easing.type: Easing.OutCubic
    }

    Component {
        id: sheetHost
        AppBottomSheet {
            destroyOnClose: true
            sheetColor: AppColors.background
            barrierColor: Qt.rgba(0, 0, 0, 0.55)
            maxHeightRatio: 0.95
        }
    }
    Component {
        id: stockSheet
        MarketScanStockSheet {
            notifier: phone.notifier
            row: phone.sheetRow
        }
    }
    Component {
        id: advancedSheet
        MarketScanAdvancedSheet { notifier: phone.notifier }
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: MarketScanWords.title(phone.kind)
        subtitle: MarketScanWords.subtitle(phone.kind)
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutScanner"
                onTapped: FeatureExplainer.show(phone, MarketScanWords.explainer(phone.kind))
            }
        ]
    }

    AppRefreshIndicator {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        refreshAction: () => phone.notifier ? phone.notifier.refresh() : undefined

        Flickable {
            id: flick
            objectName: "scannerBody"
            anchors.fill: parent
            contentHeight: bodyColumn.implicitHeight + DesignMetrics.w(32)
            // Short bodies scroll too, so the pull always works.
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: bodyColumn
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(12)
                width: flick.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(12)

                ScannerLoadingCard {
                    objectName: "discoveryLoading"
                    width: (parent ? parent.width : 0)
                    visible: phone.notifier !== null && !phone.notifier.hasDiscovery && phone.notifier.isLoadingDiscovery
                    message: "Loading scanner..."
                }
                ScannerErrorCard {
                    objectName: "discoveryError"
                    width: (parent ? parent.width : 0)
                    visible: phone.notifier !== null && !phone.notifier.hasDiscovery && !phone.notifier.isLoadingDiscovery
                             && phone.notifier.discoveryError.length > 0
                    title: "Scanner could not load"
                    message: phone.notifier ? phone.notifier.discoveryError : ""
                    onRetry: phone.notifier.loadDiscovery()
                }
                Loader {
                    id: bodyLoader
                    width: (parent ? parent.width : 0)
                    active: phone.notifier !== null && phone.notifier.hasDiscovery
                    sourceComponent: MarketScanPhoneBody {
                        width: bodyColumn.width
                        notifier: phone.notifier
                        marketOpen: phone.marketOpen
                        openAction: item => phone.openStockSheet(item)
                        retryAction: () => phone.runScanAction()
                        advancedAction: () => phone.openAdvanced()
                    }
                }
            }
        }
    }
}
