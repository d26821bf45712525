import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.DowTheory

// The desktop layout: the scanner frame over the kind's notifier. The rail
// picks the kind, the signal type, the sector and the recency; the header
// holds the sort; the inspector explains the selected signal. A day picked
// on the trendline page stays in the shared query; the status pill shows it.
DeskScannerFrame {
    id: frame
    objectName: "dowDesk"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string kind: page.kind
    readonly property string activeType: n ? n.activeSignal : ""
    readonly property bool breaks: DowKit.isBreak(activeType)
    readonly property var sortKeys: n && n.hasDiscovery && n.sortKeys.length > 0 ? n.sortKeys : ["change"]
    readonly property var kindIcons: ({ level: "minus", swing: "activity", trendline: "trending-up", range: "box-select" })
    readonly property int shownRows: n && n.hasResponse ? n.rows.count : 0

    title: "Dow Signals"
    icon: "git-branch"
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
        DeskPaneSection {
            objectName: "dowDeskKinds"
            title: "Signal type"
            DeskOptionList {
                width: parent.width
                options: DowKit.kinds().map(k => ({ value: k, label: DowKit.kindLabel(k), icon: frame.kindIcons[k] }))
                selected: frame.kind
                changeAction: k => frame.page.setKind(k)
            }
        },
        DeskScanFilterSkeleton { visible: frame.n !== null && !frame.n.hasDiscovery && !frame.n.discoveryFailed },
        DeskPaneSection {
            objectName: "dowDeskSignals"
            visible: frame.n !== null && (frame.n.hasDiscovery || frame.n.discoveryFailed)
            title: DowKit.kindLabel(frame.kind)
            DeskOptionList {
                width: parent.width
                options: DowKit.signalTypes(frame.kind).map(t => ({
                    value: t, label: DowKit.signalLabel(t),
                    color: DowKit.isBullish(t) ? DeskPalette.gain : DeskPalette.loss,
                    count: frame.n && frame.n.hasResponse ? (frame.n.counts[t] ?? 0) : undefined }))
                selected: frame.activeType
                changeAction: t => frame.n.setActiveSignal(t)
            }
        },
        DeskPaneSection {
            objectName: "dowDeskSectors"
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
            objectName: "dowDeskRecency"
            visible: frame.n !== null && frame.n.hasDiscovery && frame.kind !== "range" && frame.breaks
            title: "Broke within"
            DeskSegmented {
                width: parent.width
                values: [1, 2, 3, 5, 10]
                selected: [1, 2, 3, 5, 10].indexOf(frame.n ? frame.n.recency : 1) >= 0 ? frame.n.recency : 1
                labelOf: d => d + "D"
                changeAction: d => frame.n.setRecency(d)
            }
        }
    ]

    results: DeskScanResults {
        rows: frame.n && !frame.n.discoveryFailed && frame.n.hasResponse ? frame.n.rows : null
        loading: frame.n !== null && frame.n.firstLoad
        refreshing: frame.n !== null && frame.n.refreshing
        error: frame.n ? frame.n.viewError : ""
        retryAction: () => frame.n.discoveryFailed ? frame.n.loadAndScan() : frame.n.refresh()
        titleForCount: count => DowKit.deskTitle(frame.kind, frame.activeType, Math.max(count, frame.n ? frame.n.activeCount : 0))
        headerActions: [
            DeskDropdown {
                objectName: "dowDeskSort"
                icon: "arrow-up-down"
                options: frame.sortKeys.map(k => ({ value: k, label: DowKit.sortLabel(k) }))
                selected: frame.n && frame.sortKeys.indexOf(frame.n.sort) >= 0 ? frame.n.sort : frame.sortKeys[0]
                changeAction: k => frame.n.setSort(k)
            },
            DeskSortDirectionButton {
                objectName: "dowDeskDirection"
                descending: frame.n ? frame.n.direction === "desc" : true
                tapAction: () => frame.n.flipDirection()
            }
        ]
        footnote: frame.shownRows > 0 && frame.n && frame.shownRows < frame.n.activeCount
                  ? "First " + frame.shownRows + " of " + frame.n.activeCount : ""
        minFlexWidth: 170
        columns: frame.columnIds.split(",").map(id => frame.columnPool[id])
        rowKey: "symbol"
        tableKey: "dow-" + frame.kind + "-" + frame.activeType + "-" + (frame.n ? frame.n.sort + "-" + frame.n.direction : "")
        whyTitle: "Signal"
        why: Component { DowDeskWhy { kind: frame.kind } }
        rowHeight: 44
    }

    readonly property color signalTone: DowKit.isBullish(activeType) ? DeskPalette.gain : DeskPalette.loss
    readonly property var kindColumns: DowKit.deskColumns(frame.kind, frame.activeType, 100000)
    // A text, so that the columns are built again only when their set changes.
    readonly property string columnIds: kindColumns.map(c => c.id).join(",")
    readonly property string levelTitle: (kindColumns.find(c => c.id === "level") ?? { title: "Level" }).title
    readonly property var columnPool: ({
        stock: stockColumn, ltp: ltpColumn, change: changeColumn, level: levelColumn, away: awayColumn,
        pastLevel: pastLevelColumn, broke: brokeColumn, touches: touchesColumn, target1: targetColumn,
        swingAge: swingAgeColumn, lineNow: lineNowColumn, lineAge: lineAgeColumn, range: rangeColumn, width: widthColumn
    })

    DeskScanColumn { id: stockColumn; kind: "stock"; priority: 0; nameOf: row => row.caption }
    // The inspector's header reads the live list, so the rows do too, but for
    // a past trading day, whose rows carry that day's close.
    readonly property bool pastDay: n !== null && n.date !== null && n.date !== undefined
    DeskScanColumn {
        id: ltpColumn
        kind: "ltp"; label: frame.pastDay ? "Close" : "LTP"; width: 84; priority: 1
        value: {
            prices.ltps // a new function on each tick redraws the cells
            return row => prices.ltpOf(row.symbol, row.ltp, frame.pastDay)
        }
    }
    DeskScanColumn {
        id: changeColumn
        kind: "change"; width: 80; priority: 1
        value: {
            const changes = frame.pastDay ? ({}) : prices.changes
            return row => changes[row.symbol.toUpperCase()] ?? row.changePct
        }
    }
    StockWatch { id: stockWatch }
    DeskScanPrices { id: prices; stocks: stockWatch.value ? stockWatch.value.stocks : null }
    DeskScanColumn {
        id: levelColumn; kind: "number"; label: frame.levelTitle; width: 90; priority: 2
        role: "level"; format: v => ScanKit.price(v > 0 ? v : null)
    }
    DeskScanColumn {
        id: awayColumn; kind: "number"; label: "Away"; width: 84; priority: 0
        value: row => row.awaySortKey; format: v => v.toFixed(2) + "%"
    }
    DeskScanColumn {
        id: pastLevelColumn; kind: "number"; label: "Past level"; width: 92; priority: 0
        tooltip: "Move past the level since the break"
        role: "breakoutMovePct"; format: v => ScanKit.pct1(v); colorOf: row => frame.signalTone
    }
    DeskScanColumn {
        id: brokeColumn; kind: "word"; label: "Broke"; width: 100; numeric: true
        priority: frame.kind === "swing" ? 3 : frame.kind === "trendline" ? 2 : 0
        value: row => DowKit.when(row); sortKey: row => row.brokeSortKey
    }
    DeskScanColumn {
        id: touchesColumn; kind: "number"; label: "Touches"; width: 80; priority: 2
        role: "touches"; format: v => String(v)
    }
    DeskScanColumn {
        id: targetColumn; kind: "number"; label: "Target 1"; width: 90; priority: 2; role: "target1Pct"
        format: v => DeskFormat.percent(v, 1)
        colorOf: row => DeskPalette.gain
    }
    DeskScanColumn {
        id: swingAgeColumn; kind: "number"; label: "Age"; width: 70; priority: 4; small: true
        tooltip: "Days since the high or low formed"; role: "swingAgeDays"; format: v => v + "d"
    }
    DeskScanColumn {
        id: lineNowColumn; kind: "number"; label: "Line now"; width: 90; priority: 2
        role: "projected"; format: v => ScanKit.price(v > 0 ? v : null)
    }
    DeskScanColumn {
        id: lineAgeColumn; kind: "number"; label: "Age"; width: 70; priority: 4; small: true
        role: "trendlineAgeDays"; format: v => v + "d"
    }
    DeskScanColumn {
        id: rangeColumn; kind: "word"; label: "Range"; width: 168; priority: 2; numeric: true
        role: "zoneText"; sortKey: row => row.zoneLow
    }
    DeskScanColumn {
        id: widthColumn; kind: "number"; label: "Width"; width: 80; priority: 1
        role: "zoneWidthPct"; format: v => v === null || v === undefined ? "-" : v.toFixed(1) + "%"
    }
}
