import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.TrendContinuation

// The desktop layout: the scanner frame over the trend notifier. The rail
// picks the class, sector, swing size, lookback and day; the header holds the
// sort; the inspector explains the selected stock's swings.
DeskScannerFrame {
    id: frame
    objectName: "trendDesk"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string activeClass: n ? n.activeSignal : "uptrend"
    readonly property int shownRows: n && n.hasResponse ? n.rows.count : 0
    readonly property bool filtersReady: n !== null && (n.hasDiscovery || n.discoveryFailed)

    function toneOf(trendClass) { return ScanKit.tone(frame.page.toneOf(trendClass)) }
    function iconOf(trendClass) { return frame.page.iconOf(trendClass) }
    function seqColor(code, fallback) {
        const tone = TrendKit.seqTone(code)
        return tone === "gain" ? DeskPalette.gain : tone === "loss" ? DeskPalette.loss : fallback
    }

    title: "Trend Continuation"
    icon: "trending-up"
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
        DeskScanFilterSkeleton { visible: frame.n !== null && !frame.filtersReady },
        DeskPaneSection {
            objectName: "trendDeskClasses"
            visible: frame.filtersReady
            title: "Direction"
            DeskOptionList {
                width: parent.width
                options: TrendKit.classes().map(c => ({
                    value: c, label: TrendKit.word(c), icon: frame.iconOf(c), color: frame.toneOf(c),
                    count: frame.n && frame.n.hasResponse ? (frame.n.counts[c] ?? 0) : undefined }))
                selected: frame.activeClass
                changeAction: c => frame.n.setActiveSignal(c)
            }
        },
        DeskPaneSection {
            objectName: "trendDeskSectors"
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
            objectName: "trendDeskSwingSize"
            visible: frame.filtersReady
            title: "Swing size"
            DeskSegmented {
                width: parent.width
                dense: true
                values: [8, 12, 20, 30]
                selected: [8, 12, 20, 30].indexOf(frame.n ? frame.n.minSwingPct : 8) >= 0 ? frame.n.minSwingPct : 8
                labelOf: v => v + "%"
                changeAction: v => frame.n.setMinSwingPct(v)
            }
        },
        DeskPaneSection {
            objectName: "trendDeskLookback"
            visible: frame.filtersReady
            title: "Lookback"
            DeskSegmented {
                width: parent.width
                dense: true
                values: [180, 270, 365]
                selected: [180, 270].indexOf(frame.n ? frame.n.lookbackDays : 365) >= 0 ? frame.n.lookbackDays : 365
                labelOf: d => d === 180 ? "6M" : d === 270 ? "9M" : "1Y"
                changeAction: d => frame.n.setLookbackDays(d)
            }
        },
        DeskPaneSection {
            objectName: "trendDeskDay"
            visible: frame.filtersReady
            title: "Trading day"
            DeskScanTradingDay {
                width: parent.width
                day: frame.n ? frame.n.shownDate : null
                latest: frame.n ? frame.n.date === undefined || frame.n.date === null : true
                enabled: frame.n !== null && !frame.n.isScanning
                pickAction: d => frame.n.setDate(d)
                latestAction: () => frame.n.setDate(null)
            }
        }
    ]

    results: DeskScanResults {
        rows: frame.n && !frame.n.discoveryFailed && frame.n.hasResponse && frame.n.scanError.length === 0 ? frame.n.rows : null
        loading: frame.n !== null && frame.n.firstLoad
        refreshing: frame.n !== null && frame.n.refreshing
        error: frame.n ? frame.n.viewError : ""
        retryAction: () => frame.n.discoveryFailed ? frame.n.loadAndScan() : frame.n.scan()
        titleForCount: count => TrendKit.deskTitle(frame.activeClass, Math.max(count, frame.n ? frame.n.activeCount : 0))
        summary: (frame.n ? frame.n.minSwingPct : 8) + "% swings"
        headerActions: [
            DeskDropdown {
                objectName: "trendDeskSort"
                icon: "arrow-up-down"
                options: [{ value: "change", label: "Change" }, { value: "ltp", label: "LTP" },
                          { value: "highMove", label: "Peak move" }, { value: "lowMove", label: "Valley move" }]
                selected: frame.n ? frame.n.sort : "change"
                changeAction: k => frame.n.setSort(k)
            },
            DeskSortDirectionButton {
                objectName: "trendDeskDirection"
                descending: frame.n ? frame.n.direction === "desc" : true
                tapAction: () => frame.n.flipDirection()
            }
        ]
        notice: frame.n && frame.n.didFallBack ? fallBackNotice : null
        footnote: frame.shownRows > 0 && frame.n && frame.shownRows < frame.n.activeCount
                  ? "First " + frame.shownRows + " of " + frame.n.activeCount : ""
        minFlexWidth: 170
        columns: [stockColumn, shapeColumn, ltpColumn, changeColumn, swingsColumn, peakColumn, valleyColumn, lastPeakColumn]
        rowKey: "symbol"
        tableKey: "trend-" + frame.activeClass + "-" + (frame.n ? frame.n.sort + "-" + frame.n.direction : "")
        whyTitle: "Swings"
        why: Component { TrendDeskWhy { desk: frame } }
        rowHeight: 44
    }

    Component {
        id: fallBackNotice
        DeskScanNotice {
            objectName: "trendDeskFallBack"
            icon: "info"
            tint: DeskPalette.blue
            text: frame.n ? "No trading that day. Showing " + ScanKit.dayText(frame.n.responseDate) : ""
        }
    }

    // Widths and drop priorities come from one table (TrendKit.deskColumns).
    readonly property var columnSpecs: {
        const specs = {}
        for (const spec of TrendKit.deskColumns())
            specs[spec.id] = spec
        return specs
    }

    DeskScanColumn { id: stockColumn; kind: "stock"; priority: frame.columnSpecs.stock.priority; nameOf: row => row.caption }
    DeskScanColumn {
        id: shapeColumn; kind: "text"; label: "Shape"; width: frame.columnSpecs.shape.width
        priority: frame.columnSpecs.shape.priority; tooltip: "Last two lows and highs, oldest first"
        sortKey: undefined
        cell: Component {
            Item {
                required property var row
                implicitHeight: 44
                Rectangle {
                    x: 6
                    width: 56; height: 28
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 6
                    color: AppColors.withOpacityFactor(frame.toneOf(parent.row ? parent.row.trend : ""), 0.09)
                    TrendSpark {
                        objectName: "trendDeskSpark"
                        anchors.fill: parent
                        anchors.margins: 4
                        row: parent.parent.row
                        tone: frame.toneOf(parent.parent.row ? parent.parent.row.trend : "")
                    }
                }
            }
        }
    }
    DeskScanColumn {
        id: ltpColumn; kind: "ltp"; role: "ltp"; width: frame.columnSpecs.ltp.width; priority: frame.columnSpecs.ltp.priority
    }
    DeskScanColumn {
        id: changeColumn; kind: "change"; role: "changePct"; width: frame.columnSpecs.change.width
        priority: frame.columnSpecs.change.priority
    }
    DeskScanColumn {
        id: swingsColumn; kind: "word"; label: "Swings"; role: "swingsText"; numeric: true
        width: frame.columnSpecs.swings.width; priority: frame.columnSpecs.swings.priority
        colorOf: row => frame.toneOf(row.trend)
    }
    DeskScanColumn {
        id: peakColumn; kind: "number"; label: "Peak move"; role: "highMovePct"
        width: frame.columnSpecs.peakMove.width; priority: frame.columnSpecs.peakMove.priority
        format: v => ScanKit.pct1(v); colorOf: row => frame.seqColor(row.highSeq, null)
    }
    DeskScanColumn {
        id: valleyColumn; kind: "number"; label: "Valley move"; role: "lowMovePct"
        width: frame.columnSpecs.valleyMove.width; priority: frame.columnSpecs.valleyMove.priority
        format: v => ScanKit.pct1(v); colorOf: row => frame.seqColor(row.lowSeq, null)
    }
    DeskScanColumn {
        id: lastPeakColumn; kind: "word"; label: "Last peak"; numeric: true
        width: frame.columnSpecs.lastPeak.width; priority: frame.columnSpecs.lastPeak.priority
        value: row => row.highDateKey ? ScanKit.isoDay(row.highDateKey) : "-"; sortKey: row => row.highDateKey
    }
}
