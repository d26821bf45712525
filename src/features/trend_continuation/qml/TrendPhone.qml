import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.TrendContinuation

// The phone layout: the whole-body placeholder while the discovery loads,
// its error card, or the pulse, class switch, filters, count and cards.
Rectangle {
    id: phone
    objectName: "trendPhone"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string activeClass: n ? n.activeSignal : "uptrend"
    readonly property real side: DesignMetrics.w(16)
    readonly property bool wholeSkeleton: n !== null && n.isLoadingDiscovery && !n.hasResponse
    readonly property bool wholeError: n !== null && n.discoveryFailed && !n.hasResponse

    color: AppColors.background

    readonly property string explainer: [
        "Every stock is sorted by the shape of its recent swings \u2014 its peaks (highs) and valleys (lows):",
        [
            "\u2022 Uptrend \u2014 each new peak and valley is higher than the last (higher high + higher low). Buyers are in control.",
            "\u2022 Downtrend \u2014 each new peak and valley is lower (lower high + lower low). Sellers are in control.",
            "\u2022 Sideways \u2014 mixed or too few swings to call. Range-bound."
        ].join("\n"),
        "A stock counts as trending only when BOTH its peak and valley agree. A higher peak but a lower valley is still sideways.",
        "Tap any stock to see its swings drawn on the chart. These are hints, not signals \u2014 always confirm before acting."
    ].join("\n\n")

    property var sheetRow: null
    function openDetail(row) {
        phone.page.mediumImpact()
        phone.sheetRow = row
        sheetHost.createObject(phone, { initialSize: 0.78, minSize: 0.5, maxSize: 0.95 }).presentWith(detailSheet).then(answer => {
            if (answer === "open" && row) {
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
        TrendDetailSheet { page: phone.page; row: phone.sheetRow }
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Trend Continuation"
        subtitle: "Filter stocks by their trend direction"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutTrend"
                onTapped: {
                    phone.page.selectionClick()
                    FeatureExplainer.show(phone, phone.explainer)
                }
            }
        ]
    }

    ScannerRefreshBody {
        id: scroll
        objectName: "trendRefresh"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        refreshAction: () => phone.n ? phone.n.refresh() : undefined
        page: phone.page
        bodyName: "trendBody"
        sideInset: phone.side

        TrendSkeleton {
            objectName: "trendSkeleton"
            width: parent.width
            visible: phone.wholeSkeleton
        }
        ScannerRetryCard {
            objectName: "trendDiscoveryError"
            width: parent.width
            visible: !phone.wholeSkeleton && phone.wholeError
            message: phone.n ? phone.n.discoveryError : ""
            onRetry: phone.n.loadAndScan()
        }
        Column {
            objectName: "trendContent"
            width: parent.width
            spacing: DesignMetrics.w(12)
            visible: phone.n !== null && !phone.wholeSkeleton && !phone.wholeError

            TrendPulse { width: parent.width; notifier: phone.n; page: phone.page }
            TrendClassSwitch { width: parent.width; notifier: phone.n; page: phone.page }
            Row {
                objectName: "trendFilters"
                width: parent.width
                spacing: DesignMetrics.w(8)
                readonly property real chipWidth: (width - 2 * spacing) / 3
                TrendFilterChip {
                    objectName: "trendSwingsChip"
                    width: parent.chipWidth
                    icon: "activity"
                    caption: "Swings"
                    value: phone.n ? phone.n.minSwingPct : 8
                    shortText: TrendKit.swingsChip(value)
                    options: [8, 12, 20, 30].map(v => ({ label: v + "% or more", value: v }))
                    chooseAction: v => {
                        phone.page.selectionClick()
                        phone.n.setMinSwingPct(v)
                    }
                }
                TrendFilterChip {
                    objectName: "trendWindowChip"
                    width: parent.chipWidth
                    icon: "calendar-range"
                    caption: "Window"
                    value: phone.n ? phone.n.lookbackDays : 365
                    shortText: TrendKit.windowChip(value)
                    options: [{ label: "6 months", value: 180 }, { label: "9 months", value: 270 }, { label: "1 year", value: 365 }]
                    chooseAction: v => {
                        phone.page.selectionClick()
                        phone.n.setLookbackDays(v)
                    }
                }
                TrendFilterChip {
                    objectName: "trendSortChip"
                    width: parent.chipWidth
                    icon: "arrow-up-down"
                    caption: "Sort"
                    value: phone.n ? phone.n.sort : "change"
                    shortText: TrendKit.sortChip(value)
                    options: [{ label: "Change", value: "change" }, { label: "Price", value: "ltp" },
                              { label: "Peak move", value: "highMove" }, { label: "Valley move", value: "lowMove" }]
                    chooseAction: v => {
                        phone.page.selectionClick()
                        phone.n.setSort(v)
                    }
                }
            }
            Item {
                objectName: "trendCountHeader"
                width: parent.width
                height: Math.max(countLine.implicitHeight, daySelector.implicitHeight)
                Row {
                    id: countLine
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(8)
                    AppText {
                        objectName: "trendCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: phone.n && phone.n.isScanning ? "Scanning\u2026" : cards.count + " stocks"
                        style: AppTextStyle.text13SemiBold.textPrimary
                    }
                    BusyIndicator {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: running
                        running: phone.n !== null && phone.n.isScanning
                        implicitWidth: DesignMetrics.w(16)
                        implicitHeight: DesignMetrics.w(16)
                        palette.dark: AppColors.brandGreen
                    }
                }
                ScannerDateSelector {
                    id: daySelector
                    objectName: "trendDay"
                    picksText: true
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    date: phone.n ? phone.n.shownDate : null
                    isLatest: phone.n ? phone.n.date === undefined || phone.n.date === null : true
                    enabled: phone.n !== null && !phone.n.isScanning
                    onPick: pickDate(phone.n.date ?? phone.n.responseDate).then(day => {
                        if (day)
                            phone.n.setDate(day)
                    })
                    onClear: phone.n.setDate(null)
                    onSelectionClick: phone.page.selectionClick()
                    onLightImpact: phone.page.lightImpact()
                }
            }
            ScannerRetryCard {
                objectName: "trendScanError"
                width: parent.width
                visible: phone.n !== null && phone.n.scanError.length > 0
                message: phone.n ? phone.n.scanError : ""
                onRetry: phone.n.scan()
            }
            TrendSkeleton {
                objectName: "trendListSkeleton"
                width: parent.width
                cardsOnly: true
                visible: phone.n !== null && phone.n.scanError.length === 0 && phone.n.isScanning && cards.count === 0
            }
            ScannerEmptyCard {
                objectName: "trendEmpty"
                width: parent.width
                visible: phone.n !== null && phone.n.scanError.length === 0 && !phone.n.isScanning && cards.count === 0
                icon: phone.page.iconOf(phone.activeClass)
                title: TrendKit.emptyTitle(phone.activeClass)
                message: "Try a different swing size or window to read the structure differently."
            }
            Column {
                width: parent.width
                spacing: DesignMetrics.w(10)
                visible: phone.n !== null && phone.n.scanError.length === 0
                Repeater {
                    id: cards
                    objectName: "trendCards"
                    model: phone.n && phone.n.hasResponse ? phone.n.rows : null
                    delegate: TrendStockCard {
                        required property int index
                        // A role: the card reads its row again when the row's data changes.
                        required property var map
                        width: parent ? parent.width : 0
                        page: phone.page
                        row: { map; return phone.n.rows.get(index) ?? null }
                        tapAction: r => phone.openDetail(r)
                    }
                }
            }
        }
    }
}
