import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.AiWatchlist

// The mobile layout: the app bar, the pinned preset and sector controls, the
// strip with the count, the date and the filters, and the ranked picks.
Rectangle {
    id: phone

    property var page: null
    property var n: null
    property var actions: null
    // The price and change a pick shows (the page's live quote).
    property var quoteOf: row => ({ ltp: row.ltp ?? 0, changePct: row.changePct ?? 0 })

    readonly property bool hasSectors: n !== null && n.sectors.length > 0

    color: AppColors.background

    Component {
        id: sheetHost
        AppBottomSheet {
            destroyOnClose: true
            sheetColor: AppColors.background
            cornerRadius: DesignMetrics.w(20)
            maxHeightRatio: 0.96
            barrierColor: "#000000"
        }
    }
    property var detailRow: ({})
    property string detailPreset: "swing"
    property var detailWeights: ({})
    Component {
        id: detailSheet
        WatchlistDetailSheet {
            scanRow: phone.detailRow
            preset: phone.detailPreset
            weights: phone.detailWeights
            notifier: phone.n
            actions: phone.actions
            quoteOf: phone.quoteOf
            onLightImpact: phone.page.lightImpact()
            onOpenStock: symbol => phone.page.openStock(symbol)
        }
    }
    Component { id: filtersSheet; WatchlistFiltersSheet { notifier: phone.n; onSelectionClick: phone.page.selectionClick(); onLightImpact: phone.page.lightImpact() } }
    Component { id: infoSheet; WatchlistInfoSheet {} }

    function openDetail(row) {
        if (!n)
            return Promise.resolve()
        page.selectionClick()
        detailRow = row
        detailPreset = n.preset
        detailWeights = n.weights
        return sheetHost.createObject(phone, { initialSize: 0.92, minSize: 0.55, maxSize: 0.96 }).presentWith(detailSheet)
    }
    function openFilters() {
        page.lightImpact()
        return sheetHost.createObject(phone).presentWith(filtersSheet)
    }
    function openInfo() {
        page.selectionClick()
        return sheetHost.createObject(phone, { initialSize: 0.72, minSize: 0.5, maxSize: 0.92 }).presentWith(infoSheet)
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "AI Watchlist"
        toolbarHeight: 56
        actions: [
            Item {
                objectName: "howItWorks"
                width: 48
                height: 48
                Accessible.role: Accessible.Button
                Accessible.name: "How it works"
                activeFocusOnTab: true
                Keys.onReturnPressed: phone.openInfo()
                AppIcon { anchors.centerIn: parent; name: "circle-help"; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
                ToolTip.visible: infoHover.hovered
                ToolTip.text: "How it works"
                HoverHandler { id: infoHover }
                TapHandler { onTapped: phone.openInfo() }
            }
        ]
    }

    // The pinned controls: the preset selector and, when the screener knows sectors, the pills.
    Rectangle {
        id: controls
        objectName: "controlsHeader"
        anchors.top: appBar.bottom
        width: phone.width
        height: DesignMetrics.w(10 + 58 + 6 + 2) + (phone.hasSectors ? DesignMetrics.w(54) : 0)
        color: AppColors.background
        z: 2
        Column {
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(10)
            width: parent.width - 2 * DesignMetrics.w(16)
            spacing: DesignMetrics.w(10)
            WatchlistPresetSelector {
                objectName: "presetSelector"
                width: parent.width
                selected: phone.n ? phone.n.preset : "swing"
                onSelectionClick: phone.page.selectionClick()
                onChanged: key => phone.n.setPresetKey(key)
            }
            BIAnimatedPillRow {
                objectName: "sectorPills"
                width: parent.width
                visible: phone.hasSectors
                options: [null].concat(phone.n ? phone.n.sectors.map(s => s.slug) : [])
                selected: phone.n && phone.n.sector !== "" ? phone.n.sector : null
                labelOf: slug => {
                    if (slug === null)
                        return "All sectors"
                    const found = phone.n.sectors.find(s => s.slug === slug)
                    return found ? found.label : slug
                }
                onValueSelected: slug => phone.n.setSectorSlug(slug === null ? "" : slug)
                onSelectionClick: phone.page.selectionClick()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppColors.border
            opacity: flick.contentY > 1 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }

    AppRefreshIndicator {
        id: refresher
        anchors.top: controls.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        refreshAction: () => {
            phone.page.mediumImpact()
            if (!phone.n)
                return Promise.resolve()
            // The success pattern plays even when the reload failed.
            return Tasks.promise(phone.n.reloadDiscovery()).then(() => { PremiumHaptics.success() })
        }

        Flickable {
            id: flick
            objectName: "aiWatchlistBody"
            anchors.fill: parent
            contentHeight: body.implicitHeight + DesignMetrics.w(28) + 12
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: body
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(6)
                width: flick.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(10)

                // The strip: "TOP 5", the scanning ring, the market date and the filter button.
                Item {
                    id: meta
                    objectName: "metaStrip"
                    width: parent.width
                    height: phone.n && phone.n.hasResponse ? DesignMetrics.w(40) : DesignMetrics.w(10)
                    visible: true
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(8)
                        visible: phone.n !== null && phone.n.hasResponse
                        AppText {
                            objectName: "topCount"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "TOP " + (phone.n ? phone.n.returned : 0)
                            font.letterSpacing: 1.2
                            style: AppTextStyle.text11SemiBold.textTertiary
                        }
                        BusyIndicator {
                            objectName: "scanningRing"
                            anchors.verticalCenter: parent.verticalCenter
                            width: DesignMetrics.w(16)
                            height: width
                            running: opacity > 0
                            opacity: phone.n && phone.n.isScanning ? 1 : 0
                            palette.dark: "#009E72"
                            Behavior on opacity { NumberAnimation { duration: 180 } }
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(10)
                        visible: phone.n !== null && phone.n.hasResponse
                        Row {
                            objectName: "asOfDate"
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: DesignMetrics.w(4)
                            visible: phone.n !== null && phone.n.asOfText !== ""
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
                            AppText { anchors.verticalCenter: parent.verticalCenter; text: phone.n ? phone.n.asOfText : ""; style: AppTextStyle.text12Medium.textTertiary }
                        }
                        ScannerPressable {
                            id: filterButton
                            objectName: "filterButton"
                            readonly property bool active: phone.n !== null && phone.n.filtersChanged
                            anchors.verticalCenter: parent.verticalCenter
                            width: DesignMetrics.w(34)
                            height: width
                            pressedScale: 0.92
                            Accessible.role: Accessible.Button
                            Accessible.name: "Which stocks to include"
                            activeFocusOnTab: true
                            Keys.onReturnPressed: phone.openFilters()
                            onTapped: phone.openFilters()
                            Rectangle {
                                width: filterButton.width
                                height: width
                                radius: width / 2
                                color: filterButton.active ? AppColors.withOpacityFactor("#009E72", 0.12) : AppColors.card
                                border.color: filterButton.active ? AppColors.withOpacityFactor("#009E72", 0.6) : AppColors.border
                                AppIcon { anchors.centerIn: parent; name: "sliders-horizontal"; size: DesignMetrics.sp(15); color: filterButton.active ? "#009E72" : AppColors.textSecondary }
                                Rectangle {
                                    objectName: "filterDot"
                                    x: parent.width - width + 1
                                    y: -1
                                    width: 7
                                    height: 7
                                    radius: 3.5
                                    color: "#009E72"
                                    border.color: AppColors.card
                                    border.width: 1.5
                                    scale: filterButton.active ? 1 : 0
                                    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
                                }
                            }
                        }
                    }
                }

                WlLoadingCard {
                    objectName: "discoveryLoading"
                    width: parent.width
                    visible: phone.n !== null && !phone.n.hasDiscovery && phone.n.isLoadingDiscovery
                    message: "Getting things ready\u2026"
                }
                WlErrorCard {
                    objectName: "discoveryError"
                    width: parent.width
                    visible: phone.n !== null && !phone.n.hasDiscovery && !phone.n.isLoadingDiscovery && phone.n.discoveryError !== ""
                    title: "Couldn't load"
                    message: phone.n ? phone.n.discoveryError : ""
                    onRetry: phone.n.reloadDiscovery()
                }
                readonly property bool ready: phone.n !== null && phone.n.hasDiscovery
                WlLoadingCard {
                    objectName: "scanLoading"
                    width: parent.width
                    visible: body.ready && phone.n.isScanning && !phone.n.hasResponse
                    message: "Scoring stocks\u2026"
                    opacity: visible ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }
                }
                WlErrorCard {
                    objectName: "scanError"
                    width: parent.width
                    visible: body.ready && !phone.n.isScanning && phone.n.scanError !== "" && !phone.n.hasResponse
                    title: "Couldn't build the list"
                    message: phone.n ? phone.n.scanError : ""
                    onRetry: phone.n.rescan()
                }
                WlEmptyCard {
                    objectName: "emptyCard"
                    width: parent.width
                    // An empty reply stays while the next scan runs.
                    visible: body.ready && phone.n.rows.length === 0
                             && (phone.n.hasResponse || (!phone.n.isScanning && phone.n.scanError === ""))
                }
                Column {
                    objectName: "rows"
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    visible: body.ready && phone.n.rows.length > 0
                    enabled: !(phone.n && phone.n.isScanning)
                    opacity: phone.n && phone.n.isScanning ? 0.45 : 1
                    Behavior on opacity { NumberAnimation { duration: 220 } }
                    Repeater {
                        // A new reply replays the entrance; the same reply redrawn does not.
                        model: phone.n ? phone.n.rows : []
                        delegate: Item {
                            id: slot
                            required property int index
                            required property var modelData
                            width: parent ? parent.width : 0
                            height: tile.implicitHeight
                            ScannerReveal {
                                width: slot.width
                                height: slot.height
                                index: slot.index
                                WatchlistRowTile {
                                    id: tile
                                    objectName: "rowTile_" + slot.modelData.symbol
                                    width: slot.width
                                    rank: slot.index + 1
                                    row: slot.modelData
                                    quote: phone.quoteOf(slot.modelData)
                                    onLightImpact: phone.page.selectionClick()
                                    onTapped: phone.openDetail(slot.modelData)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
