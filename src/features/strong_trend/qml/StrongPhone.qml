import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.StrongTrend

// The phone layout: the skeleton while the discovery loads, its error card
// when it failed, else the sector, direction and proximity pills, the count
// with the sort, and the result cards.
Rectangle {
    id: phone
    objectName: "strongPhone"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string activeClass: n ? n.activeSignal : "strongUptrend"
    readonly property var proximity: n && n.proximity !== undefined ? n.proximity : null
    readonly property int shownCount: n && n.hasResponse ? cards.count : 0
    readonly property real side: DesignMetrics.w(16)
    // A new list (and its cards' entry) for each class, sector, kind and sort.
    readonly property string listKey: n ? [activeClass, n.sector ?? "null", proximity ?? "null", n.sort].join("-") : ""

    color: AppColors.background

    readonly property string explainer: [
        "Strong Trend finds stocks whose direction is well established \u2014 not a single jump, but a run.",
        "\u2022 Strong up \u2014 several higher peaks AND several higher valleys in a row. Buyers keep stepping in.\n"
            + "\u2022 Strong down \u2014 several lower peaks AND several lower valleys in a row. Sellers keep taking over.",
        "Both the peaks and the valleys must agree \u2014 a stock with rising peaks but flat valleys does not count. That double requirement is what filters out weak, uncertain moves.",
        "Tap any stock to see its run drawn on the chart. These are hints, not signals \u2014 always confirm before acting."
    ].join("\n\n")

    property var sheetRow: null
    function openDetail(row) {
        phone.page.mediumImpact()
        phone.sheetRow = row
        sheetHost.createObject(phone, { initialSize: 0.92, minSize: 0.55, maxSize: 0.96 }).presentWith(detailSheet)
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.background; maxHeightRatio: 0.96; barrierColor: "#8c000000" }
    }
    Component {
        id: detailSheet
        StrongDetailSheet {
            row: phone.sheetRow
            openAction: symbol => {
                phone.page.lightImpact()
                phone.page.openStock(symbol)
            }
            onSelectionClick: phone.page.selectionClick()
        }
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Strong Trend"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutStrong"
                onTapped: {
                    phone.page.selectionClick()
                    FeatureExplainer.show(phone, phone.explainer)
                }
            }
        ]
    }

    StrongSkeleton {
        objectName: "strongSkeleton"
        anchors.top: appBar.bottom
        anchors.topMargin: DesignMetrics.w(12)
        x: phone.side
        width: phone.width - 2 * phone.side
        visible: phone.n !== null && phone.n.isLoadingDiscovery && !phone.n.hasResponse
        withFilters: true
    }
    ScannerRetryCard {
        objectName: "strongDiscoveryError"
        anchors.top: appBar.bottom
        anchors.topMargin: DesignMetrics.w(12)
        x: phone.side
        width: phone.width - 2 * phone.side
        visible: phone.n !== null && !phone.n.isLoadingDiscovery && phone.n.discoveryError.length > 0 && !phone.n.hasResponse
        title: "Could not load the scanner"
        message: phone.n ? phone.n.discoveryError : ""
        onRetry: phone.n.loadAndScan()
    }

    ScannerRefreshBody {
        id: scroll
        objectName: "strongRefresh"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        visible: phone.n !== null && !(phone.n.isLoadingDiscovery && !phone.n.hasResponse)
                 && !(phone.n.discoveryError.length > 0 && !phone.n.hasResponse)
        refreshAction: () => phone.n ? phone.n.refresh() : undefined
        page: phone.page
        bodyName: "strongBody"
        topInset: DesignMetrics.w(12)
        columnSpacing: DesignMetrics.w(10)

        AppText { x: phone.side; text: "SECTOR / SUB-INDEX"; style: AppTextStyle.text11SemiBold.textTertiary }
        BIAnimatedPillRow {
            objectName: "strongSectors"
            width: parent.width
            options: [null].concat(phone.n ? phone.n.sectors.map(s => s.slug) : [])
            selected: phone.n && phone.n.sector !== undefined ? phone.n.sector : null
            labelOf: slug => {
                if (slug === null)
                    return "All"
                const found = phone.n.sectors.find(s => s.slug === slug)
                return found ? found.displayName : slug
            }
            onValueSelected: slug => phone.n.setSector(slug)
            onSelectionClick: phone.page.selectionClick()
        }
        AppText { x: phone.side; text: "DIRECTION"; style: AppTextStyle.text11SemiBold.textTertiary }
        Row {
            objectName: "strongDirections"
            x: phone.side
            width: parent.width - 2 * phone.side
            spacing: DesignMetrics.w(10)
            Repeater {
                model: ["strongUptrend", "strongDowntrend"]
                delegate: StrongDirectionPill {
                    required property string modelData
                    width: (parent.width - DesignMetrics.w(10)) / 2
                    cls: modelData
                    count: phone.n ? (phone.n.counts[modelData] ?? 0) : 0
                    selected: phone.activeClass === modelData
                    onTapped: {
                        phone.page.selectionClick()
                        phone.n.setActiveSignal(modelData)
                    }
                }
            }
        }
        AppText {
            x: phone.side
            visible: proximityPills.visible
            text: "PROXIMITY"
            style: AppTextStyle.text11SemiBold.textTertiary
        }
        BIAnimatedPillRow {
            id: proximityPills
            objectName: "strongProximity"
            width: parent.width
            visible: phone.n !== null && phone.n.proximityKinds.length > 0
            options: [null].concat(phone.n ? phone.n.proximityKinds : [])
            selected: phone.proximity
            labelOf: kind => kind === null ? "All" : StrongKit.proximityLabel(kind)
            onValueSelected: kind => phone.n.setProximity(kind)
            onSelectionClick: phone.page.selectionClick()
        }
        Item {
            objectName: "strongCountHeader"
            x: phone.side
            width: parent.width - 2 * phone.side
            height: Math.max(countRow.implicitHeight, sortChip.height)
            Row {
                id: countRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(6)
                visible: phone.n !== null && phone.n.isScanning
                BusyIndicator { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(16); height: width; running: countRow.visible; palette.dark: AppColors.brandGreen }
                AppText { objectName: "strongScanning"; anchors.verticalCenter: parent.verticalCenter; text: "Scanning\u2026"; style: AppTextStyle.text13Medium.textSecondary }
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(4)
                visible: !countRow.visible
                ScannerCountUp {
                    id: countUp
                    value: phone.shownCount
                    duration: 500
                    visible: false
                }
                AppText { objectName: "strongCount"; text: String(Math.round(countUp.shown)); style: AppTextStyle.text14Bold.textPrimary }
                AppText { objectName: "strongCountWords"; text: StrongKit.countWords(Math.round(countUp.shown)); style: AppTextStyle.text13Medium.textSecondary }
            }
            StrongSortChip {
                id: sortChip
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                current: phone.n ? phone.n.sort : "change"
                chosen: key => {
                    phone.page.selectionClick()
                    phone.n.setSort(key)
                }
            }
        }
        // The error, the list skeleton, the empty prompt and the list
        // (one for each class, sector, kind and sort) cross-fade.
        ScannerCrossFade {
            id: results
            objectName: "strongResults"
            x: phone.side
            width: parent.width - 2 * phone.side
            readonly property bool failed: phone.n !== null && phone.n.scanError.length > 0
            readonly property bool waiting: !failed && phone.n !== null && phone.n.isScanning && cards.count === 0
            readonly property bool empty: !failed && phone.n !== null && phone.n.hasResponse && !phone.n.isScanning && cards.count === 0
            key: failed ? "error" : waiting ? "skeleton" : empty ? "empty" : "list-" + phone.listKey
            current: failed ? scanError : waiting ? listSkeleton : empty ? emptyPrompt : list

            ScannerRetryCard {
                id: scanError
                objectName: "strongScanError"
                width: parent.width
                title: "Could not load the scanner"
                message: phone.n ? phone.n.scanError : ""
                onRetry: phone.n.scan()
            }
            StrongSkeleton {
                id: listSkeleton
                objectName: "strongListSkeleton"
                width: parent.width
            }
            StrongEmptyPrompt {
                id: emptyPrompt
                objectName: "strongEmpty"
                width: parent.width
                cls: phone.activeClass
                proximity: phone.proximity
                clearAction: () => {
                    phone.page.selectionClick()
                    phone.n.setProximity(null)
                }
            }
            Item {
                id: list
                objectName: "strongList"
                width: parent.width
                height: cardColumn.height
                Column {
                    id: cardColumn
                    objectName: "strongCards"
                    width: parent.width
                    spacing: DesignMetrics.w(12)
                    // Veiled while a re-scan runs over shown cards: taps wait for the answer.
                    opacity: phone.n && phone.n.isScanning && cards.count > 0 ? 0.45 : 1
                    enabled: !(phone.n && phone.n.isScanning)
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                    Repeater {
                        id: cards
                        model: phone.n && phone.n.hasResponse ? phone.n.rows : null
                        delegate: StrongStaggered {
                            required property int index
                            // A role: the card reads its row again when the row's data changes.
                            required property var map
                            width: parent ? parent.width : 0
                            position: index
                            entryKey: phone.listKey
                            StrongCard {
                                width: parent.width
                                row: { map; return phone.n.rows.get(index) ?? null }
                                proximity: phone.proximity
                                tapAction: r => phone.openDetail(r)
                            }
                        }
                    }
                }
            }
        }
    }
}
