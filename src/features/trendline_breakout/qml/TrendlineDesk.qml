import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.DowTheory
import Tessaron.TrendlineBreakout

// The desktop layout: the scanner frame over the trendline notifier. The rail
// picks the signal, the sector, the recency and the trading day; the header
// holds the sort; the inspector draws the line of the selected stock.
DeskScannerFrame {
    id: frame
    objectName: "trendlineDesk"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string activeType: n ? n.activeSignal : ""
    readonly property bool breaks: DowKit.isBreak(activeType)
    readonly property int shownRows: n && n.hasResponse ? n.rows.count : 0
    readonly property color signalTone: DowKit.isBullish(activeType) ? DeskPalette.gain : DeskPalette.loss

    title: "Trendline Breakout"
    icon: "trending-up-down"
    iconColor: DeskPalette.brandGreen
    freshness: n && n.hasResponse ? freshnessPill : null
    refreshAction: () => frame.n.refresh()
    resetAction: n && n.hasDiscovery ? (() => frame.n.resetFilters()) : null

    DeskScanFreshness {
        id: freshnessPill
        live: false
        marketOpen: frame.page.marketOpen
        asOf: frame.n ? frame.n.asOf : new Date(NaN)
    }

    filters: [
        DeskScanFilterSkeleton { visible: frame.n !== null && !frame.n.hasDiscovery && !frame.n.discoveryFailed },
        DeskPaneSection {
            objectName: "trendlineDeskSignals"
            visible: frame.n !== null && (frame.n.hasDiscovery || frame.n.discoveryFailed)
            title: "Signal"
            DeskOptionList {
                width: parent.width
                options: TrendlineKit.signalTypes().map(t => ({
                    value: t, label: DowKit.signalLabel(t),
                    icon: !DowKit.isBreak(t) ? "crosshair" : DowKit.isBullish(t) ? "trending-up" : "trending-down",
                    color: DowKit.isBullish(t) ? DeskPalette.gain : DeskPalette.loss,
                    count: frame.n && frame.n.hasResponse ? (frame.n.counts[t] ?? 0) : undefined }))
                selected: frame.activeType
                changeAction: t => frame.n.setActiveSignal(t)
            }
        },
        DeskPaneSection {
            objectName: "trendlineDeskSectors"
            visible: frame.n !== null && frame.n.hasDiscovery && frame.n.sectors.length > 0
            title: "Sector"
            DeskChipWrap {
                width: parent.width
                options: [{ value: null, label: "All" }].concat(frame.n ? frame.n.sectors.map(s => ({
                    value: s.slug, label: DeskFormat.deskSectorName(s.displayName, true) })) : [])
                selected: [frame.n && frame.n.sector !== undefined ? frame.n.sector : null]
                toggleAction: v => frame.n.setSector(v)
            }
        },
        DeskPaneSection {
            objectName: "trendlineDeskRecency"
            visible: frame.n !== null && frame.n.hasDiscovery && frame.breaks
            title: "Broke within"
            DeskSegmented {
                width: parent.width
                values: [1, 3, 5, 10]
                selected: [1, 3, 5, 10].indexOf(frame.n ? frame.n.recency : 1) >= 0 ? frame.n.recency : 1
                labelOf: d => d + "D"
                changeAction: d => frame.n.setRecency(d)
            }
        },
        DeskPaneSection {
            objectName: "trendlineDeskDay"
            visible: frame.n !== null && (frame.n.hasDiscovery || frame.n.discoveryFailed)
            title: "Trading day"
            DeskScanTradingDay {
                objectName: "trendlineDeskDayPicker"
                width: parent.width
                // "Latest session" until a day is picked, then the day served.
                latest: frame.n ? frame.n.date === undefined || frame.n.date === null : true
                day: frame.n && !latest ? frame.n.shownDate : null
                enabled: frame.n !== null && !frame.n.isScanning
                pickAction: d => frame.n.setDate(d)
                latestAction: () => frame.n.setDate(null)
            }
        }
    ]

    results: DeskScanResults {
        rows: frame.n && !frame.n.discoveryFailed && frame.n.hasResponse && frame.n.scanError.length === 0 ? frame.n.rows : null
        loading: frame.n !== null && ((frame.n.isLoadingDiscovery && !frame.n.hasResponse)
                                      || (frame.n.isScanning && !frame.n.hasResponse && frame.n.scanError.length === 0))
        refreshing: frame.n !== null && frame.n.refreshing
        error: frame.n ? frame.n.viewError : ""
        retryAction: () => frame.n.discoveryFailed ? frame.n.loadAndScan() : frame.n.scan()
        titleForCount: count => TrendlineKit.deskTitle(frame.activeType, Math.max(count, frame.n ? frame.n.activeCount : 0))
        headerActions: [
            DeskDropdown {
                objectName: "trendlineDeskSort"
                icon: "arrow-up-down"
                readonly property var keys: ["change", "distance", "slope", "ltp"]
                options: (frame.n && keys.indexOf(frame.n.sort) < 0 ? [frame.n.sort] : []).concat(keys)
                    .map(k => ({ value: k, label: TrendlineKit.sortLabel(k) }))
                selected: frame.n ? frame.n.sort : "change"
                changeAction: k => frame.n.setSort(k)
            },
            DeskSortDirectionButton {
                objectName: "trendlineDeskDirection"
                descending: frame.n ? frame.n.direction === "desc" : true
                tapAction: () => frame.n.setDirection(frame.n.direction === "desc" ? "asc" : "desc")
            }
        ]
        notice: frame.n && frame.n.didFallBack ? fallBackNotice : null
        footnote: frame.shownRows > 0 && frame.n && frame.shownRows < frame.n.activeCount
                  ? "First " + frame.shownRows + " of " + frame.n.activeCount : ""
        minFlexWidth: 170
        columns: TrendlineKit.deskColumns(frame.activeType).map(c => columnPool[c.id])
        rowKey: "symbol"
        tableKey: "trendline-" + frame.activeType + "-" + (frame.n ? frame.n.sort + "-" + frame.n.direction : "")
        whyTitle: "Trendline"
        why: Component { TrendlineDeskWhy { } }
        rowHeight: 44
    }

    Component {
        id: fallBackNotice
        DeskScanNotice {
            objectName: "trendlineDeskFallBack"
            icon: "calendar"
            tint: DeskPalette.blue
            text: frame.n && frame.n.responseDate ? "No trading that day. Showing " + DeskFormat.day(frame.n.responseDate) : ""
        }
    }

    readonly property var columnPool: ({
        stock: stockColumn, ltp: ltpColumn, change: changeColumn, pastLine: pastLineColumn, toLine: toLineColumn,
        lineNow: lineNowColumn, broke: brokeColumn, line: lineColumn, age: ageColumn, volume: volumeColumn,
        touches: touchesColumn
    })

    DeskScanColumn { id: stockColumn; kind: "stock"; priority: 0; nameOf: row => row.companyName.length > 0 ? row.companyName : row.sector }
    DeskScanColumn { id: ltpColumn; kind: "ltp"; width: 84; priority: 1; value: row => row.ltp > 0 ? row.ltp : null }
    DeskScanColumn { id: changeColumn; kind: "change"; width: 80; priority: 1; role: "changePct" }
    DeskScanColumn {
        id: pastLineColumn; kind: "number"; label: "Past line"; width: 88; priority: 0
        role: "breakoutMovePct"; format: v => ScanKit.pct1(v); colorOf: row => frame.signalTone
    }
    DeskScanColumn {
        id: toLineColumn; kind: "number"; label: "To line"; width: 84; priority: 0
        value: row => row.awaySortKey; format: v => v.toFixed(2) + "%"
    }
    DeskScanColumn {
        id: lineNowColumn; kind: "number"; label: "Line now"; width: 96; priority: 2
        role: "projected"; format: v => ScanKit.price(v > 0 ? v : null)
    }
    DeskScanColumn {
        id: brokeColumn; kind: "word"; label: "Broke"; width: 100; numeric: true; priority: 1
        value: row => DowKit.when(row); sortKey: row => row.brokeSortKey
    }
    DeskScanColumn {
        id: lineColumn; kind: "word"; label: "Line"; width: 116; numeric: true; priority: 4
        value: row => TrendlineKit.lineWord(row)
    }
    DeskScanColumn {
        id: ageColumn; kind: "number"; label: "Age"; width: 70; priority: 5; small: true
        role: "trendlineAgeDays"; format: v => v + "d"
    }
    DeskScanColumn {
        id: volumeColumn; kind: "word"; label: "Volume"; width: 96; numeric: true; priority: 3
        tooltip: "Break volume against its 7-day average"
        value: row => { const v = DowKit.volumeConfirmed(row); return v === true ? "Above avg" : v === false ? "Below avg" : "" }
        colorOf: row => DowKit.volumeConfirmed(row) === true ? DeskPalette.gain : undefined
    }
    DeskScanColumn {
        id: touchesColumn; kind: "number"; label: "Touches"; width: 80; priority: 6; small: true
        role: "touches"; format: v => String(v)
    }
}
