import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.RsiFilter

// The desktop layout: the scanner frame over the same notifier, filters on
// the left, the table, and the selected stock's RSI in the inspector.
DeskScannerFrame {
    id: frame
    objectName: "rsiDesk"

    required property Item page
    required property var rsi

    readonly property bool discoveryPending: rsi.isLoadingDiscovery && !rsi.hasDiscovery
    readonly property bool discoveryFailed: rsi.discoveryError.length > 0 && !rsi.hasDiscovery
    readonly property bool liveCounts: rsi.isLive && rsi.hasSummary

    title: "RSI Filter"
    icon: "activity"
    iconColor: DeskPalette.brandGreen
    // Without a reply its time is empty, and the pill hides.
    freshness: freshnessRecord
    refreshAction: () => rsi.hasDiscovery ? rsi.refreshScanTask() : rsi.retryDiscovery()
    resetAction: rsi.hasDiscovery ? (() => { rsi.resetFilters(); return rsi.scanVisibly() }) : null

    DeskScanFreshness {
        id: freshnessRecord
        live: frame.rsi.isLive
        marketOpen: frame.page.marketOpen
        asOf: frame.rsi.isLive ? frame.rsi.fetchedAt : frame.rsi.responseDate
    }

    filters: [
        DeskScanFilterSkeleton { visible: frame.discoveryPending },
        DeskPaneSection {
            objectName: "rsiDeskTimeframe"
            visible: frame.rsi.hasDiscovery
            title: "Timeframe"
            DeskOptionList {
                width: parent.width
                options: [{ value: ScanKit.liveValue, label: "Live", icon: "activity",
                            color: frame.page.marketOpen ? DeskPalette.gain : undefined }]
                         .concat(frame.rsi.timeframes.map(t => ({ value: t, label: RsiKit.capitalize(t), icon: "calendar" })))
                selected: frame.rsi.isLive ? ScanKit.liveValue : frame.rsi.timeframe
                changeAction: v => v === ScanKit.liveValue ? frame.page.chooseLive() : frame.page.chooseTimeframe(v)
            }
        },
        DeskPaneSection {
            objectName: "rsiDeskZones"
            visible: frame.rsi.hasDiscovery
            title: "Zone"
            DeskOptionList {
                width: parent.width
                options: frame.rsi.zones.map(z => ({ value: z.key, label: z.friendlyName,
                                                     count: frame.liveCounts ? z.count : undefined,
                                                     color: DeskPalette.fromApp(RsiKit.zoneColor(z.key, AppColors.isDark)) }))
                selected: frame.rsi.useCustomRange || frame.rsi.zoneKey === null ? "__custom__" : frame.rsi.zoneKey
                changeAction: v => frame.rsi.setZone(v)
            }
        },
        DeskPaneSection {
            objectName: "rsiDeskCrossings"
            visible: frame.rsi.hasDiscovery && frame.rsi.isLive && frame.rsi.crossings.length > 0
            title: "Crossed today"
            DeskOptionList {
                width: parent.width
                options: [{ value: "", label: "Any" }].concat(frame.rsi.crossings.map(c => ({
                    value: c.key, label: c.deskLabel, icon: c.rising ? "trending-up" : "trending-down",
                    color: c.rising ? DeskPalette.gain : DeskPalette.loss,
                    count: frame.liveCounts ? c.count : undefined })))
                selected: frame.rsi.crossingKey === null ? "" : frame.rsi.crossingKey
                changeAction: v => frame.rsi.setCrossing(v === "" ? null : v)
            }
        },
        DeskPaneSection {
            objectName: "rsiDeskSectors"
            visible: frame.rsi.hasDiscovery && frame.rsi.sectors.length > 0
            title: "Sector"
            DeskChipWrap {
                width: parent.width
                options: [{ value: null, label: "All" }].concat(frame.rsi.sectors.map(s => ({
                    value: s.slug, label: DeskFormat.deskSectorName(s.displayName, true) })))
                selected: [frame.rsi.sectorSlug]
                toggleAction: v => frame.rsi.setSector(v)
            }
        },
        DeskPaneSection {
            objectName: "rsiDeskFineTune"
            visible: frame.rsi.hasDiscovery
            title: "Fine-tune"
            trailing: DeskCount { visible: frame.rsi.advancedCount >= 1; count: frame.rsi.advancedCount; active: true }
            Column {
                width: parent.width
                spacing: 10
                DeskScanSubLabel { width: parent.width; text: "Period"; visible: frame.rsi.periods.length > 0 }
                DeskChipWrap {
                    width: parent.width
                    visible: frame.rsi.periods.length > 0
                    options: frame.rsi.periods.map(p => ({ value: p, label: String(p) }))
                    selected: [frame.rsi.period]
                    toggleAction: v => { frame.rsi.setPeriod(v); frame.rsi.scanVisibly() }
                }
                DeskScanSwitchRow {
                    objectName: "rsiDeskRangeSwitch"
                    width: parent.width
                    label: "Custom range"
                    value: frame.rsi.useCustomRange
                    changeAction: v => { frame.rsi.setCustomRangeEnabled(v); frame.rsi.scanVisibly() }
                }
                DeskScanNumberRow {
                    objectName: "rsiDeskRange"
                    width: parent.width
                    visible: frame.rsi.useCustomRange
                    fields: [
                        { label: "From", value: frame.rsi.min, hint: "0", decimals: true,
                          changeAction: v => { frame.rsi.setRangeFrom(v); frame.rsi.scanVisibly() } },
                        { label: "To", value: frame.rsi.max, hint: "100", decimals: true,
                          changeAction: v => { frame.rsi.setRangeTo(v); frame.rsi.scanVisibly() } }
                    ]
                }
                DeskScanSubLabel { width: parent.width; text: "Divergence"; visible: frame.rsi.divergences.length > 0 }
                DeskOptionList {
                    width: parent.width
                    dense: true
                    visible: frame.rsi.divergences.length > 0
                    options: [{ value: "", label: "Any" }].concat(frame.rsi.divergences.map(d => ({
                        value: d.key, label: d.label, color: d.bullish ? DeskPalette.gain : DeskPalette.loss,
                        count: frame.liveCounts ? d.count : undefined })))
                    selected: frame.rsi.divergenceKey === null ? "" : frame.rsi.divergenceKey
                    changeAction: v => { frame.rsi.setDivergence(v === "" ? null : v); frame.rsi.scanVisibly() }
                }
                DeskScanSubLabel { width: parent.width; text: "Min volume"; visible: frame.rsi.isLive }
                DeskChipWrap {
                    width: parent.width
                    visible: frame.rsi.isLive
                    options: [null, 1000, 10000, 50000].map(v => ({ value: v,
                        label: v === null ? "Any" : (v / 1000).toFixed(0) + "K+" }))
                    selected: [frame.rsi.minVolume]
                    toggleAction: v => { frame.rsi.setMinVolume(v); frame.rsi.scanVisibly() }
                }
                DeskScanSwitchRow {
                    width: parent.width
                    visible: frame.rsi.isLive
                    label: "Include untraded today"
                    value: frame.rsi.includeStale
                    changeAction: v => { frame.rsi.setIncludeStale(v); frame.rsi.scanVisibly() }
                }
            }
        }
    ]

    results: DeskScanResults {
        rows: frame.discoveryFailed || !frame.rsi.hasApplied || !frame.rsi.hasResponse ? null : frame.rsi.rows
        loading: frame.discoveryPending || (frame.rsi.isScanning && !frame.rsi.hasResponse)
        refreshing: frame.rsi.isScanning && frame.rsi.hasResponse
        error: frame.discoveryFailed ? frame.rsi.discoveryError : frame.rsi.scanError
        retryAction: () => frame.discoveryFailed ? frame.rsi.retryDiscovery() : frame.rsi.scanVisibly()
        idle: Component {
            DeskEmpty {
                title: "Ready to scan"
                actionLabel: frame.rsi.hasDiscovery ? "Scan" : ""
                action: frame.rsi.hasDiscovery ? (() => frame.rsi.scanVisibly()) : null
            }
        }
        empty: Component {
            DeskEmpty {
                objectName: "rsiDeskEmpty"
                icon: "search-x"
                title: frame.rsi.resultTitle(0)
                actionLabel: frame.rsi.deskRelaxLabel
                action: () => frame.rsi.relaxNarrowestFilter()
            }
        }
        titleForCount: n => frame.rsi.resultTitle(frame.rsi.count)
        headerActions: [
            DeskDropdown {
                objectName: "rsiDeskSort"
                visible: frame.rsi.isLive
                icon: "arrow-up-down"
                options: frame.rsi.sorts.map(s => ({ value: s.name, label: s.label }))
                selected: frame.rsi.sort
                changeAction: v => frame.rsi.setSort(v)
            }
        ]
        footnote: frame.rsi.footnote
        columns: frame.rsi.columnIds.map(id => columnPool[id])
        rowKey: "symbol"
        tableKey: "rsi-" + frame.rsi.sort + "-" + frame.rsi.isLive
        whyTitle: "Signal"
        why: Component { RsiDeskWhy { rsi: frame.rsi } }
        chartActionLabel: "RSI chart"
        chartAction: row => frame.page.openChart(row.symbol)
        selectedAction: row => frame.rsi.loadSeries(row.symbol)
        rowHeight: 44
    }

    readonly property var columnPool: ({
        stock: colStock, sector: colSector, ltp: colLtp, change: colChange, rsi: colRsi, rsiChange: colRsiChange,
        zone: colZone, divergence: colDivergence, volume: colVolume, turnover: colTurnover
    })
    DeskScanColumn { id: colStock; kind: "stock"; priority: 0; nameOf: row => row.companyName
                     trailing: Component {
                         AppIcon {
                             property var row: null
                             visible: row !== null && row.stale === true
                             name: "moon"
                             size: 12
                             color: DeskPalette.textMuted
                             HoverHandler { id: staleHover }
                             ToolTip.text: "No trades today"
                             ToolTip.visible: staleHover.hovered
                         }
                     } }
    DeskScanColumn { id: colSector; kind: "text"; label: "Sector"; width: 170; priority: 3
                     value: row => row.sector ? DeskFormat.deskSectorName(row.sector) : "-" }
    DeskScanColumn { id: colLtp; kind: "ltp"; role: "ltp"; priority: 1 }
    DeskScanColumn { id: colChange; kind: "change"; role: "changePct"; priority: 1 }
    DeskScanColumn { id: colRsi; kind: "number"; label: "RSI " + frame.rsi.period; role: "rsi"; width: 112; priority: 0
                     format: v => RsiKit.rsiText(Number(v))
                     colorOf: row => DeskPalette.fromApp(RsiKit.rsiColor(row.rsi, AppColors.isDark)) }
    DeskScanColumn { id: colRsiChange; kind: "number"; label: "RSI ch"; role: "rsiChange"; width: 76; priority: 2
                     format: v => v === null || v === undefined ? "-" : DeskFormat.signedNumber(v, 1)
                     colorOf: row => row.rsiChange > 0 ? DeskPalette.gain : row.rsiChange < 0 ? DeskPalette.loss : null }
    DeskScanColumn { id: colZone; kind: "tag"; label: "Zone"; value: row => RsiKit.zoneWord(row.rsi); width: 100; priority: 2
                     colorOf: row => RsiKit.rsiColor(row.rsi, AppColors.isDark) }
    DeskScanColumn { id: colDivergence; kind: "tag"; label: "Divergence"; width: 108; priority: 3
                     value: row => row.hasDivergence ? (row.isBullishDivergence ? "Bullish" : "Bearish") : ""
                     colorOf: row => row.isBullishDivergence ? DeskPalette.gain : DeskPalette.loss
                     iconOf: row => row.hasDivergence ? (row.isBullishDivergence ? "trending-up" : "trending-down") : null }
    DeskScanColumn { id: colVolume; kind: "volume"; role: "volume"; priority: 4 }
    DeskScanColumn { id: colTurnover; kind: "turnover"; role: "turnover"; priority: 5 }
}
