import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.DowTheory
import Tessaron.TrendlineBreakout

// The phone layout: the skeleton while the discovery loads, its error card
// when it failed, else the title, tabs, blurb, sector pills, filters, count
// header and the cards of the tab on view.
Rectangle {
    id: phone
    objectName: "trendlinePhone"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string activeType: n ? n.activeSignal : ""
    readonly property bool breaks: DowKit.isBreak(activeType)
    readonly property real side: DesignMetrics.w(16)

    color: AppColors.background

    readonly property string explainer: [
        "A trendline is a straight line drawn through a stock's recent peaks (a falling ceiling) or troughs (a rising floor). It maps the path the trend has been respecting.",
        "\u2022 Broke up \u2014 price closed ABOVE a falling trendline drawn across its recent peaks. The ceiling gave way.\n"
        + "\u2022 Broke down \u2014 price closed BELOW a rising trendline drawn across its recent troughs. The floor gave way.\n"
        + "\u2022 Near resistance / support \u2014 price is sitting right at the line, coiled for a possible break.",
        "Each result shows the two anchor points (A and B) that define the line and where the line projects to today. Tap any stock to see the line drawn on its real chart. These are hints, not signals \u2014 always confirm before acting."
    ].join("\n\n")

    property var sheetRow: null
    function openDetail(row) {
        phone.page.mediumImpact()
        phone.sheetRow = row
        const host = sheetHost.createObject(phone)
        host.presentWith(detailSheet)
    }
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.background; maxHeightRatio: 0.92; barrierColor: "#8c000000" }
    }
    Component {
        id: detailSheet
        TrendlineSheet {
            row: phone.sheetRow
            openAction: symbol => {
                phone.page.lightImpact()
                phone.page.openStock(symbol)
            }
            onSelectionClick: phone.page.selectionClick()
        }
    }
    ScannerOptionMenu {
        id: recencyMenu
        objectName: "trendlineRecencyMenu"
        options: [1, 3, 5, 10].map(d => ({ value: d, label: d === 1 ? "Today" : d + " days" }))
        current: phone.n ? phone.n.recency : null
        onSelectionClick: phone.page.selectionClick()
        onChosen: d => phone.n.setRecency(d)
    }
    ScannerOptionMenu {
        id: sortMenu
        objectName: "trendlineSortMenu"
        options: ["change", "distance", "slope", "ltp"].map(k => ({ value: k, label: TrendlineKit.sortLabel(k) }))
        current: phone.n ? phone.n.sort : null
        onSelectionClick: phone.page.selectionClick()
        onChosen: k => phone.n.setSort(k)
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Trendline Breakout"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutTrendline"
                onTapped: {
                    phone.page.selectionClick()
                    FeatureExplainer.show(phone, phone.explainer)
                }
            }
        ]
    }

    ScannerRefreshBody {
        id: scroll
        objectName: "trendlineRefresh"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        refreshAction: () => phone.n ? phone.n.refresh() : undefined
        page: phone.page
        bodyName: "trendlineBody"
        sideInset: phone.side
        topInset: DesignMetrics.w(12)

        ScannerShimmer {
            objectName: "trendlineSkeleton"
            width: parent.width
            height: skeletonBlocks.implicitHeight
            visible: phone.n !== null && phone.n.isLoadingDiscovery && !phone.n.hasResponse
            Column {
                id: skeletonBlocks
                width: parent.width
                spacing: DesignMetrics.w(12)
                Repeater {
                    model: [26, 60, 38, 230, 230, 230, 230]
                    delegate: ScannerBone { required property var modelData; width: parent ? parent.width : 0; height: modelData; radius: 12 }
                }
            }
        }
        ScannerRetryCard {
            objectName: "trendlineDiscoveryError"
            width: parent.width
            visible: phone.n !== null && !phone.n.isLoadingDiscovery && phone.n.discoveryError.length > 0 && !phone.n.hasResponse
            title: "Could not load the scanner"
            message: phone.n ? phone.n.discoveryError : ""
            onRetry: phone.n.loadAndScan()
        }
        Column {
            objectName: "trendlineContent"
            width: parent.width
            spacing: DesignMetrics.w(12)
            visible: phone.n !== null && !(phone.n.isLoadingDiscovery && !phone.n.hasResponse)
                     && !(phone.n.discoveryError.length > 0 && !phone.n.hasResponse)

            Column {
                spacing: DesignMetrics.w(2)
                AppText { text: "Trendline Breakout"; style: AppTextStyle.text20Bold.textPrimary }
                AppText { width: scroll.column.width; wrapMode: Text.WordWrap; text: "Stocks crossing a diagonal trendline drawn through recent peaks or troughs"; style: AppTextStyle.text12Regular.textTertiary }
            }
            ListView {
                objectName: "trendlineTabs"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                width: parent.width
                height: 64
                orientation: ListView.Horizontal
                spacing: DesignMetrics.w(8)
                clip: true
                model: TrendlineKit.signalTypes()
                delegate: Rectangle {
                    id: tab
                    required property string modelData
                    objectName: "trendlineTab_" + modelData
                    readonly property bool active: modelData === phone.activeType
                    readonly property color tone: DowKit.isBullish(modelData) ? AppColors.gain : AppColors.loss
                    readonly property int count: phone.n && phone.n.hasResponse ? (phone.n.counts[modelData] ?? 0) : 0
                    width: tabColumn.implicitWidth + DesignMetrics.w(24)
                    height: 64
                    radius: DesignMetrics.w(12)
                    color: active ? AppColors.withOpacityFactor(tone, 0.14) : AppColors.surface
                    border.color: active ? AppColors.withOpacityFactor(tone, 0.5) : AppColors.border
                    border.width: active ? 1.4 : 1
                    Behavior on color { ColorAnimation { duration: 180; easing.type: Easing.OutCubic } }
                    Column {
                        id: tabColumn
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(4)
                        Row {
                            spacing: DesignMetrics.w(6)
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: DowKit.isBreak(tab.modelData) ? (DowKit.isBullish(tab.modelData) ? "trending-up" : "trending-down") : "crosshair"
                                size: DesignMetrics.sp(14)
                                color: tab.active ? tab.tone : AppColors.textSecondary
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: DowKit.signalLabel(tab.modelData)
                                style: tab.active ? AppTextStyle.text13SemiBold.color(tab.tone) : AppTextStyle.text13Regular.textSecondary
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.max(countText.implicitWidth + DesignMetrics.w(10), height)
                                height: countText.implicitHeight + DesignMetrics.w(4)
                                radius: height / 2
                                color: tab.active ? AppColors.withOpacityFactor(tab.tone, 0.2) : AppColors.card
                                AppText {
                                    id: countText
                                    objectName: "trendlineTabCount"
                                    anchors.centerIn: parent
                                    text: String(tab.count)
                                    style: AppTextStyle.text11SemiBold.color(tab.active ? tab.tone : AppColors.textTertiary)
                                }
                            }
                        }
                        AppText {
                            text: DowKit.isBreak(tab.modelData) ? "Crossed the line" : "Coiled at the line"
                            style: AppTextStyle.text10Regular.textTertiary
                        }
                    }
                    TapHandler {
                        onTapped: {
                            phone.page.selectionClick()
                            phone.n.setActiveSignal(tab.modelData)
                        }
                    }
                }
            }
            TrendlineBlurb { width: parent.width; type: phone.activeType }
            TrendlineGroupLabel { text: "Sector / Sub-Index" }
            BIAnimatedPillRow {
                objectName: "trendlineSectors"
                x: -phone.side
                width: parent.width + 2 * phone.side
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
            Row {
                objectName: "trendlineFilters"
                width: parent.width
                spacing: DesignMetrics.w(8)
                readonly property real selectWidth: (width - direction.width - spacing * (phone.breaks ? 2 : 1)) / (phone.breaks ? 2 : 1)
                TrendlineSelect {
                    id: recencySelect
                    objectName: "trendlineRecency"
                    visible: phone.breaks
                    width: parent.selectWidth
                    height: 46
                    icon: "clock-3"
                    caption: "Broke within"
                    value: phone.n ? (phone.n.recency === 1 ? "Today" : phone.n.recency + "d") : ""
                    tapAction: () => recencyMenu.openUnder(recencySelect)
                }
                TrendlineSelect {
                    id: sortSelect
                    objectName: "trendlineSort"
                    width: parent.selectWidth
                    height: 46
                    icon: "arrow-up-down"
                    caption: "Sort by"
                    value: phone.n ? TrendlineKit.sortLabel(phone.n.sort) : ""
                    tapAction: () => sortMenu.openUnder(sortSelect)
                }
                Rectangle {
                    id: direction
                    objectName: "trendlineDirection"
                    width: 46; height: 46
                    radius: DesignMetrics.w(12)
                    color: AppColors.surface
                    border.color: AppColors.border
                    AppIcon {
                        anchors.centerIn: parent
                        name: phone.n && phone.n.direction === "desc" ? "arrow-down-wide-narrow" : "arrow-up-narrow-wide"
                        size: DesignMetrics.sp(16)
                        color: AppColors.textSecondary
                    }
                    TapHandler {
                        onTapped: {
                            phone.page.selectionClick()
                            phone.n.setDirection(phone.n.direction === "desc" ? "asc" : "desc")
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: Math.max(countLine.implicitHeight, daySelector.implicitHeight)
                Row {
                    id: countLine
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(6)
                    BusyIndicator { visible: running; running: phone.n !== null && phone.n.isScanning; width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter }
                    AppText {
                        objectName: "trendlineCount"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.StyledText
                        text: phone.n && phone.n.isScanning ? "Scanning\u2026"
                            : cards.count + " <font color='" + AppColors.textSecondary + "'>" + (cards.count === 1 ? "stock" : "stocks") + "</font>"
                        style: AppTextStyle.text13SemiBold.textPrimary
                    }
                }
                ScannerDateSelector {
                    id: daySelector
                    objectName: "trendlineDay"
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
                objectName: "trendlineScanError"
                width: parent.width
                visible: phone.n !== null && phone.n.scanError.length > 0
                title: "Could not load the scanner"
                message: phone.n ? phone.n.scanError : ""
                onRetry: phone.n.scan()
            }
            ScannerShimmer {
                objectName: "trendlineListSkeleton"
                width: parent.width
                height: listBlocks.implicitHeight
                visible: phone.n !== null && phone.n.scanError.length === 0 && phone.n.isScanning && cards.count === 0
                Column {
                    id: listBlocks
                    width: parent.width
                    spacing: DesignMetrics.w(12)
                    Repeater { model: 4; delegate: ScannerBone { width: parent ? parent.width : 0; height: 230; radius: 12 } }
                }
            }
            ScannerEmptyCard {
                objectName: "trendlineEmpty"
                width: parent.width
                visible: phone.n !== null && phone.n.scanError.length === 0 && !phone.n.isScanning && cards.count === 0
                icon: "spline"
                title: "No " + DowKit.signalLabel(phone.activeType).toLowerCase() + " stocks right now"
                message: "Trendline breaks come and go with the market. Try another tab, a wider recency window, or a different sector."
            }
            Column {
                width: parent.width
                spacing: DesignMetrics.w(10)
                Repeater {
                    id: cards
                    objectName: "trendlineCards"
                    model: phone.n && phone.n.hasResponse && phone.n.scanError.length === 0 ? phone.n.rows : null
                    delegate: TrendlineCard {
                        required property int index
                        required property var map
                        width: parent ? parent.width : 0
                        row: { map; return phone.n.rows.get(index) ?? null }
                        tapAction: r => phone.openDetail(r)
                    }
                }
            }
        }
    }
}
