import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.ParallelChannel

// "/parallel-channel": the stocks of the last scan by the band their price
// sits in. One layout for both: in the desktop layout the route frame holds
// the same page. The notifier outlives the page: its band, filters and rows
// show at once on coming back.
Rectangle {
    id: page
    objectName: "parallelChannelPage"

    property var router: null

    readonly property var n: channel.value
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property string band: n ? n.activeSignal : "lowerChannel"
    readonly property real side: DesignMetrics.w(16)
    readonly property bool bodyLoading: n !== null && n.isLoadingDiscovery && !n.hasResponse
    readonly property bool bodyFailed: n !== null && !bodyLoading && n.discoveryError.length > 0 && !n.hasResponse

    color: AppColors.background

    ChannelWatch { id: channel }
    AppRouterWatch { id: appRouter }

    // The band's colour: brand green at the bottom, info in the middle, loss at the top.
    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    function bandTone(key) {
        switch (key) {
        case "lowerChannel": return AppColors.brandGreen
        case "middleChannel": return AppColors.info
        case "upperChannel": return AppColors.loss
        default: return AppColors.textTertiary
        }
    }
    function bandIcon(key) {
        return key === "lowerChannel" ? "arrow-big-up" : key === "upperChannel" ? "arrow-big-down" : "move-right"
    }
    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    readonly property string explainer: [
        "Some stocks move up and down inside a steady range. The range has a floor it keeps bouncing off and a ceiling it keeps stopping at, and both drift along with the trend.",
        "This screen finds those stocks and sorts them by where the price sits right now:",
        "Near support: at the bottom of the range, where price often bounces back up.\n"
        + "Mid-channel: somewhere in the middle.\n"
        + "Near resistance: at the top of the range, where price often stops rising.",
        "Tap any stock to see its range drawn on the chart. These are hints, not sure things. Always check for yourself before you buy or sell."
    ].join("\n\n")

    property var sheetRow: null
    function openDetail(row) {
        page.mediumImpact()
        page.sheetRow = row
        sheetHost.createObject(page, { initialSize: 0.78, minSize: 0.5, maxSize: 0.95 }).presentWith(detailSheet)
    }
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.background; maxHeightRatio: 0.95; barrierColor: "#8c000000" }
    }
    Component {
        id: detailSheet
        ChannelSheet { row: page.sheetRow; tone: page.bandTone(page.sheetRow ? page.sheetRow.band : ""); openAction: s => { page.lightImpact(); page.openStock(s) } }
    }
    ScannerOptionMenu {
        id: fitMenu
        objectName: "channelFitMenu"
        options: [["Any", 0.0], ["Clean", 0.5], ["Very clean", 0.7], ["Strict", 0.85]].map(o => ({ label: o[0], value: o[1] }))
        current: page.n ? page.n.minFit : null
        onSelectionClick: page.selectionClick()
        onChosen: v => page.n.setMinFit(v)
    }
    ScannerOptionMenu {
        id: windowMenu
        objectName: "channelWindowMenu"
        options: [["6 months", 180], ["9 months", 270], ["1 year", 365]].map(o => ({ label: o[0], value: o[1] }))
        current: page.n ? page.n.lookbackDays : null
        onSelectionClick: page.selectionClick()
        onChosen: v => page.n.setLookbackDays(v)
    }
    ScannerOptionMenu {
        id: sortMenu
        objectName: "channelSortMenu"
        options: ["position", "fit", "ltp", "change"].map(k => ({ label: ChannelKit.sortFace(k), value: k }))
        current: page.n ? page.n.sort : null
        onSelectionClick: page.selectionClick()
        onChosen: k => page.n.setSort(k)
    }

    CustomAppBar {
        id: appBar
        width: page.width
        title: "Parallel Channel"
        subtitle: "Find stocks at the edge of their channel"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutChannel"
                onTapped: {
                    page.selectionClick()
                    FeatureExplainer.show(page, page.explainer)
                }
            }
        ]
    }

    ScannerRefreshBody {
        id: scroll
        objectName: "channelRefresh"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: page.width
        refreshAction: () => page.n ? page.n.refresh() : undefined
        page: page
        bodyName: "channelBody"
        sideInset: page.side
        topInset: DesignMetrics.w(12)

        ScannerShimmer {
            objectName: "channelSkeleton"
            width: parent.width
            height: skeleton.implicitHeight
            visible: page.bodyLoading
            Column {
                id: skeleton
                width: parent.width
                spacing: DesignMetrics.w(12)
                Repeater {
                    model: [150, 34, 44, 116, 116, 116, 116, 116]
                    delegate: ScannerBone { required property var modelData; width: parent ? parent.width : 0; height: modelData; radius: 12 }
                }
            }
        }
        ScannerRetryCard {
            objectName: "channelDiscoveryError"
            width: parent.width
            visible: page.bodyFailed
            title: "Could not load the scanner"
            message: page.n ? page.n.discoveryError : ""
            onRetry: page.n.loadAndScan()
        }
        Column {
            objectName: "channelContent"
            width: parent.width
            spacing: DesignMetrics.w(12)
            visible: page.n !== null && !page.bodyLoading && !page.bodyFailed

            Row {
                objectName: "channelHeaderLine"
                width: parent.width
                spacing: DesignMetrics.w(10)
                Rectangle {
                    width: DesignMetrics.w(28); height: width; radius: DesignMetrics.w(8)
                    color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                    AppIcon { anchors.centerIn: parent; name: "spline"; size: DesignMetrics.sp(15); color: AppColors.brandGreen }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - DesignMetrics.w(28) - 2 * parent.spacing - found.width
                    wrapMode: Text.WordWrap
                    text: "Stocks trending inside a clean parallel channel."
                    style: AppTextStyle.text12Medium.textSecondary
                }
                AppText {
                    id: found
                    objectName: "channelFound"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: page.n !== null && page.n.totalCount > 0
                    text: page.n ? page.n.totalCount + " found" : ""
                    style: AppTextStyle.text11Medium.textTertiary
                }
            }
            AppPillRail {
                objectName: "channelBandRail"
                width: parent.width
                values: ChannelKit.bands()
                selected: page.band
                labelOf: b => ChannelKit.railLabel(b, page.n && page.n.hasResponse ? (page.n.counts[b] ?? 0) : 0)
                colorOf: b => page.bandTone(b)
                onValueSelected: b => page.n.setActiveSignal(b)
                onLightImpact: page.lightImpact()
            }
            ScannerBandBlurb {
                objectName: "channelBandBlurb"
                width: parent.width
                tone: page.bandTone(page.band)
                icon: page.bandIcon(page.band)
                text: ChannelKit.bandSentence(page.band)
            }
            BIAnimatedPillRow {
                objectName: "channelSectors"
                x: -page.side
                width: parent.width + 2 * page.side
                visible: page.n !== null && page.n.hasDiscovery && page.n.sectors.length > 0
                options: [null].concat(page.n ? page.n.sectors.map(s => s.slug) : [])
                selected: page.n && page.n.sector !== undefined ? page.n.sector : null
                labelOf: slug => {
                    if (slug === null)
                        return "All sectors"
                    const found = page.n.sectors.find(s => s.slug === slug)
                    return found ? found.displayName : slug
                }
                onValueSelected: slug => page.n.setSector(slug)
                onSelectionClick: page.selectionClick()
            }
            Flickable {
                objectName: "channelFilters"
                width: parent.width
                height: filterRow.implicitHeight
                contentWidth: filterRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                Row {
                    id: filterRow
                    spacing: DesignMetrics.w(10)
                    ScannerDateSelector {
                        objectName: "channelDay"
                        picksText: true
                        anchors.verticalCenter: parent.verticalCenter
                        date: page.n ? page.n.shownDate : null
                        isLatest: page.n ? page.n.date === undefined || page.n.date === null : true
                        enabled: page.n !== null && !page.n.isScanning
                        onPick: pickDate(page.n.date ?? page.n.responseDate).then(day => {
                            if (day)
                                page.n.setDate(day)
                        })
                        onClear: page.n.setDate(null)
                        onSelectionClick: page.selectionClick()
                        onLightImpact: page.lightImpact()
                    }
                    ChannelMiniSelect {
                        id: fitSelect
                        objectName: "channelFit"
                        icon: "sparkles"
                        face: page.n ? ChannelKit.fitFace(page.n.minFit) : ""
                        tapAction: () => fitMenu.openUnder(fitSelect)
                    }
                    ChannelMiniSelect {
                        id: windowSelect
                        objectName: "channelWindow"
                        icon: "calendar-range"
                        face: page.n ? ChannelKit.windowFace(page.n.lookbackDays) : ""
                        tapAction: () => windowMenu.openUnder(windowSelect)
                    }
                    ChannelMiniSelect {
                        id: sortSelect
                        objectName: "channelSort"
                        icon: "arrow-up-down"
                        face: page.n ? ChannelKit.sortFace(page.n.sort) : ""
                        tapAction: () => sortMenu.openUnder(sortSelect)
                    }
                }
            }
            Item {
                width: parent.width
                height: Math.max(sectionTitle.implicitHeight, 20)
                AppText { id: sectionTitle; objectName: "channelSectionTitle"; anchors.verticalCenter: parent.verticalCenter; text: ChannelKit.bandTitle(page.band); style: AppTextStyle.text15SemiBold.textPrimary }
                BusyIndicator {
                    anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                    width: 18; height: 18
                    running: page.n !== null && page.n.isScanning
                    visible: running
                }
                AppText {
                    objectName: "channelSectionCount"
                    anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                    visible: page.n !== null && !page.n.isScanning
                    text: cards.count + " stocks"
                    style: AppTextStyle.text12Regular.textTertiary
                }
            }
            ScannerRetryCard {
                objectName: "channelScanError"
                width: parent.width
                visible: page.n !== null && page.n.scanError.length > 0
                title: "Could not load the scanner"
                message: page.n ? page.n.scanError : ""
                onRetry: page.n.scan()
            }
            ScannerShimmer {
                objectName: "channelListSkeleton"
                width: parent.width
                height: listBlocks.implicitHeight
                visible: page.n !== null && page.n.scanError.length === 0 && page.n.isScanning && cards.count === 0
                Column {
                    id: listBlocks
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    Repeater { model: 5; delegate: ScannerBone { width: parent ? parent.width : 0; height: 116; radius: 12 } }
                }
            }
            ScannerEmptyCard {
                objectName: "channelEmpty"
                width: parent.width
                visible: page.n !== null && page.n.scanError.length === 0 && !page.n.isScanning && cards.count === 0
                icon: "spline"
                title: "No stocks here right now"
                message: "No clean channels currently sit " + ChannelKit.bandName(page.band).toLowerCase() + " in their range. Try a looser cleanliness or a different window."
            }
            Column {
                width: parent.width
                spacing: DesignMetrics.w(10)
                Repeater {
                    id: cards
                    objectName: "channelCards"
                    model: page.n && page.n.hasResponse && page.n.scanError.length === 0 ? page.n.rows : null
                    delegate: ChannelCard {
                        required property int index
                        required property var map
                        width: parent ? parent.width : 0
                        row: { map; return page.n.rows.get(index) ?? null }
                        tone: page.bandTone(row ? row.band : "")
                        tapAction: r => page.openDetail(r)
                    }
                }
            }
        }
    }
}
