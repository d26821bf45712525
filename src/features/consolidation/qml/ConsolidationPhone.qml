import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Consolidation

// The phone layout: the app bar, then the skeleton while the discovery loads,
// its error card when it failed, or the overview (which scrolls away with the
// band page) over the pinned band tabs and one swipeable page per band.
Rectangle {
    id: phone
    objectName: "coilPhone"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property var bands: ConsolidationKit.bands()
    readonly property bool bodyLoading: n !== null && n.isLoadingDiscovery && !n.hasResponse
    readonly property bool bodyFailed: n !== null && !bodyLoading && n.discoveryError.length > 0 && !n.hasResponse
    readonly property real side: DesignMetrics.w(16)

    color: AppColors.background

    readonly property string explainer: [
        "A consolidating stock is coiled inside a tight, quiet price box: calm and indecisive, but often primed to move. The calm before the breakout.",
        "To qualify, a stock must trade in a narrow range, print lots of small, indecisive candles, and still sit INSIDE that box (if it already broke out, it is no longer coiling).",
        "They are grouped by where price sits in the box:",
        "\u2022 Near floor: hugging the bottom, closer to a breakdown.\n"
        + "\u2022 Centred: undecided in the middle.\n"
        + "\u2022 Near ceiling: pressing the top, closer to a breakout.",
        "The score (0 to 100) ranks the tightest, quietest coils first. Tap any stock to see its box on the chart. These are hints, not signals: always confirm before acting."
    ].join("\n\n")

    property var sheetRow: null
    function openDetail(row) {
        phone.page.mediumImpact()
        phone.sheetRow = row
        const host = sheetHost.createObject(phone, { initialSize: 0.82, minSize: 0.5, maxSize: 0.95 })
        host.presentWith(detailSheet).then(result => {
            if (result === "open" && phone.page) {
                phone.page.lightImpact()
                phone.page.openStock(row.symbol)
            }
        })
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.background; maxHeightRatio: 0.95; barrierColor: "#8c000000" }
    }
    Component {
        id: detailSheet
        ConsolidationSheet { row: phone.sheetRow; tone: phone.page.bandColor(phone.sheetRow ? phone.sheetRow.position : "") }
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Consolidating"
        subtitle: "Quiet stocks coiled before a move"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutCoil"
                iconName: "circle-help"
                onTapped: {
                    phone.page.selectionClick()
                    FeatureExplainer.show(phone, phone.explainer)
                }
            }
        ]
    }

    Item {
        id: area
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        clip: true

        ConsolidationSkeleton {
            x: phone.side
            y: DesignMetrics.w(12)
            width: parent.width - 2 * phone.side
            visible: phone.bodyLoading
        }
        ScannerRetryCard {
            objectName: "coilDiscoveryError"
            x: phone.side
            y: DesignMetrics.w(12)
            width: parent.width - 2 * phone.side
            visible: phone.bodyFailed
            title: "Could not load the scanner"
            message: phone.n ? phone.n.discoveryError : ""
            onRetry: phone.n.loadAndScan()
        }

        SwipeView {
            id: swipe
            objectName: "coilBandPages"
            anchors.fill: parent
            visible: phone.n !== null && !phone.bodyLoading && !phone.bodyFailed
            currentIndex: 0
            onCurrentIndexChanged: {
                const band = phone.bands[currentIndex]
                if (phone.n && band && phone.n.activeSignal !== band)
                    phone.n.setActiveSignal(band)
            }
            Repeater {
                model: phone.bands
                delegate: ConsolidationBandPage {
                    required property var modelData
                    band: modelData
                    host: phone
                    topInset: header.height
                }
            }
        }

        // Follows the band page on view: the overview scrolls away, the tabs stay.
        Column {
            id: header
            objectName: "coilHeader"
            visible: swipe.visible
            width: parent.width
            readonly property var current: swipe.count > 0 ? swipe.itemAt(swipe.currentIndex) : null
            readonly property real travel: overviewBox.height
            y: -Math.min(travel, Math.max(0, current ? current.scrolled : 0))

            Rectangle {
                id: overviewBox
                width: parent.width
                height: overview.implicitHeight + DesignMetrics.w(20)
                color: AppColors.background
                ConsolidationOverview {
                    id: overview
                    x: phone.side
                    y: DesignMetrics.w(12)
                    width: parent.width - 2 * phone.side
                    notifier: phone.n
                }
            }
            ConsolidationBandTabs {
                width: parent.width
                notifier: phone.n
                bands: phone.bands
                currentIndex: swipe.currentIndex
                colorOf: b => phone.page.bandColor(b)
                tapAction: i => swipe.setCurrentIndex(i)
            }
        }
    }

    // The band on view follows the notifier (the desk may have changed it);
    // a band that is not one of the three leaves the pages where they are.
    function followBand() {
        const index = phone.n ? phone.bands.indexOf(phone.n.activeSignal) : -1
        if (index >= 0 && index !== swipe.currentIndex)
            swipe.setCurrentIndex(index)
    }
    Connections {
        target: phone.n
        function onStateChanged() { phone.followBand() }
    }
    Component.onCompleted: {
        const index = phone.n ? phone.bands.indexOf(phone.n.activeSignal) : -1
        if (index >= 0) {
            // Reopened on the band left open: no animated change.
            const duration = swipe.contentItem.highlightMoveDuration
            swipe.contentItem.highlightMoveDuration = 0
            swipe.currentIndex = index
            swipe.contentItem.highlightMoveDuration = duration
        }
    }
}
