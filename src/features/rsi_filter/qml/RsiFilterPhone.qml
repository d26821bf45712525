import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.RsiFilter
import Tessaron.SnackBar

// The phone layout: the app bar, then in one scrolling list the timeframe
// bar, the gauge of a settled scan, the zones, sectors, crossings and sort,
// the advanced trigger and the results.
Item {
    id: phone
    objectName: "rsiPhone"

    required property Item page
    required property var rsi

    readonly property real margin: DesignMetrics.w(16)

    // The sheets exist only while shown.
    function openAdvanced() {
        phone.page.selectionClick()
        advancedLoader.active = true
        advancedLoader.item.open()
    }
    function openPreview(row) {
        phone.page.selectionClick()
        rsi.loadSeries(row.symbol)
        previewLoader.active = true
        previewLoader.item.present(row).then(answer => {
            if (!phone.visible)
                return
            if (answer === "chart")
                phone.page.openChart(row.symbol)
            else if (answer === "open")
                phone.page.openStock(row.symbol)
        })
    }
    // After the next frame, while the results are in the list: glides them to
    // 8 % below the top.
    function scrollToResults() {
        Qt.callLater(() => {
            if (!phone.visible || !results.visible)
                return
            scrollTo.to = Math.max(0, Math.min(results.y - flick.height * 0.08, flick.contentHeight - flick.height))
            scrollTo.restart()
        })
    }
    // The results' retry: scans in view of the results, and a second failure
    // also shows in a snack bar.
    function applyFilter() {
        phone.page.mediumImpact()
        scrollToResults()
        rsi.scanVisibly().then(() => {
            if (!phone.visible)
                return
            scrollToResults()
            if (rsi.scanError.length > 0)
                SnackBar.showErrorSnackBar(phone, rsi.scanError)
            phone.page.lightImpact()
        })
    }

    // What the information button explains.
    readonly property string explainer: [
        "RSI measures how fast and far price has moved, on a 0-100 scale.",
        "\u2022 Above 70 \u2014 overbought, watch for a pullback.\n\u2022 Below 30 \u2014 oversold, watch for a bounce.\n"
            + "\u2022 30-70 is the normal range.",
        "Live updates through the trading session and settles at the 3:00 PM close. "
            + "Daily, Weekly and Monthly use settled candles.",
        "Crossed today \u2014 stocks that moved across the 30 or 70 line today.",
        "Divergence \u2014 price and momentum disagree. Rare, so an empty list is normal.",
        "RSI is a hint, not a signal. Always confirm before acting."
    ].join("\n\n")

    function pullRefresh() {
        phone.page.mediumImpact()
        const done = () => phone.page.lightImpact()
        return Tasks.promise(rsi.refreshScanTask()).then(done)
    }

    NumberAnimation {
        id: scrollTo
        target: flick
        property: "contentY"
        duration: 520
        easing.type: Easing.OutCubic
    }

    CustomAppBar {
        id: appBar
        objectName: "rsiAppBar"
        width: phone.width
        title: "RSI Filter"
        subtitle: phone.rsi.isLive ? "Live intraday RSI" : "Scan by RSI zone"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "rsiAbout"
                onTapped: {
                    phone.page.selectionClick()
                    FeatureExplainer.show(phone, phone.explainer)
                }
            }
        ]
    }

    // Pull to refresh: a visible re-scan, then the live counts.
    AppRefreshIndicator {
        objectName: "rsiRefresh"
        anchors { top: appBar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        refreshAction: () => phone.pullRefresh()

        Flickable {
            id: flick
            objectName: "rsiPhoneBody"
            anchors.fill: parent
            contentHeight: body.implicitHeight + DesignMetrics.w(24)
            clip: true
            boundsBehavior: Flickable.DragOverBounds

            Column {
                id: body
                width: phone.width
                spacing: DesignMetrics.w(14)
                topPadding: DesignMetrics.w(12)

                ScannerLoadingCard {
                    objectName: "rsiDiscoveryLoading"
                    x: phone.margin
                    width: parent.width - 2 * phone.margin
                    visible: phone.rsi.isLoadingDiscovery && !phone.rsi.hasDiscovery
                    message: "Loading RSI filter..."
                }
                ScannerErrorCard {
                    objectName: "rsiDiscoveryError"
                    x: phone.margin
                    width: parent.width - 2 * phone.margin
                    visible: !phone.rsi.hasDiscovery && !phone.rsi.isLoadingDiscovery && phone.rsi.discoveryError.length > 0
                    title: "RSI filter could not load"
                    message: phone.rsi.discoveryError
                    onRetry: phone.rsi.retryDiscovery()
                }

                Column {
                    id: filters
                    objectName: "rsiFilters"
                    width: parent.width
                    spacing: DesignMetrics.w(14)
                    visible: phone.rsi.hasDiscovery

                    LiveTimeframeRail {
                        objectName: "rsiTimeframeBar"
                        x: phone.margin
                        width: parent.width - 2 * phone.margin
                        timeframes: phone.rsi.timeframes
                        isLive: phone.rsi.isLive
                        timeframe: phone.rsi.timeframe
                        marketOpen: phone.page.marketOpen
                        labelOf: v => v === ScanKit.liveValue ? "Live" : RsiKit.capitalize(String(v))
                        liveAction: () => {
                            phone.page.selectionClick()
                            return phone.page.chooseLive()
                        }
                        timeframeAction: t => {
                            phone.page.selectionClick()
                            return phone.page.chooseTimeframe(t)
                        }
                    }

                    RsiGaugeCard {
                        x: phone.margin
                        width: parent.width - 2 * phone.margin
                        visible: !phone.rsi.isLive
                        gauge: phone.rsi.gauge
                    }

                    Grid {
                        id: zoneGrid
                        objectName: "rsiZones"
                        x: phone.margin
                        width: parent.width - 2 * phone.margin
                        columns: 2
                        columnSpacing: DesignMetrics.w(10)
                        rowSpacing: DesignMetrics.w(10)
                        Repeater {
                            model: phone.rsi.zones
                            RsiZoneTile {
                                required property var modelData
                                width: (zoneGrid.width - zoneGrid.columnSpacing) / 2
                                zone: modelData
                                selected: !phone.rsi.useCustomRange && phone.rsi.zoneKey === modelData.key
                                onTapped: {
                                    phone.page.selectionClick()
                                    phone.rsi.setZone(modelData.key)
                                }
                            }
                        }
                    }

                    BIAnimatedPillRow {
                        objectName: "rsiSectors"
                        width: parent.width
                        visible: phone.rsi.sectors.length > 0
                        options: [null].concat(phone.rsi.sectors.map(s => s.slug))
                        selected: phone.rsi.sectorSlug
                        labelOf: v => {
                            if (v === null)
                                return "All sectors"
                            const s = phone.rsi.sectors.find(x => x.slug === v)
                            return s ? s.displayName : String(v)
                        }
                        onValueSelected: v => phone.rsi.setSector(v)
                        onSelectionClick: phone.page.selectionClick()
                    }

                    LiveCrossingRow {
                        id: crossingRow
                        objectName: "rsiCrossings"
                        width: parent.width
                        visible: phone.rsi.isLive && phone.rsi.crossings.length > 0
                        showClear: phone.rsi.crossingKey !== null
                        clearAction: () => {
                            phone.page.selectionClick()
                            phone.rsi.setCrossing(null)
                        }
                        chips: crossingChips.chips
                    }

                    RsiSortRow {
                        objectName: "rsiSortRow"
                        x: phone.margin
                        width: parent.width - 2 * phone.margin
                        visible: phone.rsi.isLive
                        sorts: phone.rsi.sorts
                        selected: phone.rsi.sort
                        onSortChosen: name => {
                            phone.page.selectionClick()
                            phone.rsi.setSort(name)
                        }
                    }

                    RsiAdvancedTrigger {
                        objectName: "rsiAdvancedTrigger"
                        x: phone.margin
                        width: parent.width - 2 * phone.margin
                        count: phone.rsi.advancedCount
                        line: phone.rsi.advancedLine
                        onTapped: phone.openAdvanced()
                    }
                }

                RsiResultsSection {
                    id: results
                    objectName: "rsiResults"
                    x: phone.margin
                    width: parent.width - 2 * phone.margin
                    visible: phone.rsi.hasDiscovery && phone.rsi.hasApplied
                    rsi: phone.rsi
                    marketOpen: phone.page.marketOpen
                    onRetry: phone.applyFilter()
                    onOpen: row => phone.openPreview(row)
                    onChangeFilters: phone.openAdvanced()
                }
            }

        }
    }

    // The crossing chips, one per crossing the server offers.
    QtObject {
        id: crossingChips
        property list<Item> chips
    }
    Instantiator {
        model: phone.rsi.crossings
        delegate: LiveCrossingChip {
            required property var modelData
            label: modelData.shortLabel
            selected: phone.rsi.crossingKey === modelData.key
            isUp: modelData.rising
            count: modelData.count
            tapAction: () => {
                phone.page.selectionClick()
                phone.rsi.setCrossing(selected ? null : modelData.key)
            }
        }
        onObjectAdded: (index, chip) => crossingChips.chips.push(chip)
        onObjectRemoved: (index, chip) => {
            const kept = []
            for (let i = 0; i < crossingChips.chips.length; ++i) {
                if (crossingChips.chips[i] !== chip)
                    kept.push(crossingChips.chips[i])
            }
            crossingChips.chips = kept
        }
    }

    Loader {
        id: advancedLoader
        active: false
        sourceComponent: RsiAdvancedSheet {
            rsi: phone.rsi
            onClosed: Qt.callLater(() => advancedLoader.active = false)
            onSelectionClick: phone.page.selectionClick()
            onMediumImpact: phone.page.mediumImpact()
        }
    }
    Loader {
        id: previewLoader
        active: false
        sourceComponent: RsiPreviewSheet { rsi: phone.rsi; onClosed: Qt.callLater(() => previewLoader.active = false) }
    }
}
