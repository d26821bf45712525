import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.Consolidation

// The desktop layout: the scanner frame over the box scan. The rail shows
// where the coils sit and picks the band, the width, the box length and the
// sector; the header holds the sort; the inspector explains the box.
DeskScannerFrame {
    id: frame
    objectName: "coilDesk"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string band: n ? n.activeSignal : "lowerBand"
    readonly property bool discoveryFailedBare: n !== null && n.discoveryFailed && !n.hasResponse
    readonly property var spec: {
        const byId = {}
        for (const column of ConsolidationKit.deskColumns())
            byId[column.id] = column
        return byId
    }

    function tone(band) { return ScanKit.tone(frame.page.bandColor(band)) }
    function tierTone(score) {
        const tier = ConsolidationKit.tier(score)
        return tier === "tight" ? DeskPalette.gain : tier === "good" ? DeskPalette.brandGreen : DeskPalette.amber
    }
    property var boxRow: null
    function showBox(row) {
        frame.boxRow = row
        DeskDialogs.showDeskDialog(frame, boxChart, row.symbol + "  " + ConsolidationKit.bandLabel(row.position),
                                   { maxWidth: 720 })
    }

    title: "Consolidating"
    icon: "box-select"
    iconColor: DeskPalette.brandGreen
    freshness: n && n.hasResponse && n.latestDay !== undefined ? freshnessPill : null
    refreshAction: () => frame.n.refresh()
    resetAction: n && n.hasDiscovery ? (() => frame.n.resetFilters()) : null

    DeskScanFreshness {
        id: freshnessPill
        live: false
        marketOpen: false
        asOf: frame.n && frame.n.latestDay !== undefined ? frame.n.latestDay : new Date(NaN)
    }

    filters: [
        DeskScanFilterSkeleton { visible: frame.n !== null && frame.n.isLoadingDiscovery && !frame.n.hasResponse },
        DeskPaneSection {
            objectName: "coilDeskBands"
            visible: frame.n !== null && !frame.n.isLoadingDiscovery && !frame.discoveryFailedBare
            title: "Position in the box"
            Column {
                width: parent.width
                spacing: 10
                DeskSplitBarC {
                    objectName: "coilDeskSplit"
                    width: parent.width
                    visible: frame.n !== null && frame.n.hasResponse && frame.n.total > 0
                    segments: frame.n && frame.n.hasResponse ? [
                        { label: "Floor", count: (frame.n.counts.lowerBand ?? 0), color: frame.tone("lowerBand") },
                        { label: "Middle", count: (frame.n.counts.midBand ?? 0), color: frame.tone("midBand") },
                        { label: "Ceiling", count: (frame.n.counts.upperBand ?? 0), color: frame.tone("upperBand") }] : []
                }
                DeskSkeleton { width: parent.width; height: 12; visible: frame.n !== null && frame.n.isScanning && !frame.n.hasResponse }
                DeskOptionList {
                    width: parent.width
                    options: ["upperBand", "midBand", "lowerBand"].map(b => ({
                        value: b, label: ConsolidationKit.bandLabel(b), icon: frame.page.bandIcon(b), color: frame.tone(b),
                        count: frame.n && frame.n.hasResponse ? (frame.n.counts[b] ?? 0) : undefined }))
                    selected: frame.band
                    changeAction: b => frame.n.setActiveSignal(b)
                }
            }
        },
        DeskPaneSection {
            objectName: "coilDeskWidth"
            visible: frame.n !== null && !frame.n.isLoadingDiscovery && !frame.discoveryFailedBare
            title: "Range within"
            DeskSegmented {
                width: parent.width
                dense: true
                values: [5.0, 15.0, 20.0, 30.0]
                selected: frame.n ? frame.n.maxWidthPct : 5.0
                labelOf: v => Math.round(v) + "%"
                changeAction: v => frame.n.setMaxWidthPct(v)
            }
        },
        DeskPaneSection {
            objectName: "coilDeskLength"
            visible: frame.n !== null && !frame.n.isLoadingDiscovery && !frame.discoveryFailedBare
            title: "Box length"
            DeskSegmented {
                width: parent.width
                dense: true
                values: [10, 20, 45, 75]
                selected: frame.n ? frame.n.window : 20
                labelOf: d => ConsolidationKit.lengthTab(d)
                changeAction: d => frame.n.setWindow(d)
            }
        },
        DeskPaneSection {
            objectName: "coilDeskSectors"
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
            objectName: "coilDeskBySector"
            visible: frame.n !== null && frame.n.hasResponse && frame.n.deskSectors.length > 0
            title: "By sector"
            Column {
                width: parent.width
                spacing: 2
                Repeater {
                    model: frame.n && frame.n.hasResponse ? frame.n.deskSectors : []
                    delegate: DeskRankRowC {
                        required property var modelData
                        width: parent ? parent.width : 0
                        title: DeskFormat.deskSectorName(modelData.sector)
                        total: String(modelData.total)
                        counts: [{ count: modelData.upperBand, color: DeskPalette.gain }, { count: modelData.lowerBand, color: DeskPalette.loss }]
                        enabled: modelData.slug !== undefined
                        selected: frame.n.sector !== undefined && frame.n.sector !== null && frame.n.sector === modelData.slug
                        tapAction: () => { if (modelData.slug !== undefined) frame.n.setSector(modelData.slug) }
                    }
                }
            }
        }
    ]

    results: DeskScanResults {
        rows: frame.n && frame.n.hasResponse && !frame.discoveryFailedBare && frame.n.scanError.length === 0
              && !(frame.n.isScanning && frame.n.rows.count === 0) ? frame.n.rows : null
        loading: rows === null && !frame.discoveryFailedBare && frame.n !== null && frame.n.scanError.length === 0
        refreshing: frame.n !== null && frame.n.refreshing
        error: frame.discoveryFailedBare ? frame.n.discoveryError : (frame.n ? frame.n.scanError : "")
        retryAction: () => frame.discoveryFailedBare ? frame.n.loadAndScan() : frame.n.scan()
        empty: Component {
            DeskEmpty {
                objectName: "coilDeskEmpty"
                icon: "box-select"
                title: ConsolidationKit.emptyTitle(frame.band)
                actionLabel: frame.n && frame.n.maxWidthPct < 30 ? "Loosen to 30%" : ""
                action: () => frame.n.setMaxWidthPct(30.0)
            }
        }
        titleForCount: count => ConsolidationKit.deskTitle(count, frame.band)
        summary: frame.n ? frame.n.summary : ""
        headerActions: [
            DeskDropdown {
                objectName: "coilDeskSort"
                visible: frame.n !== null && frame.n.hasResponse
                icon: "arrow-up-down"
                options: ["score", "width", "indecision", "position"].map(k => ({ value: k, label: ConsolidationKit.sortLabel(k) }))
                selected: frame.n ? frame.n.sort : "score"
                changeAction: k => frame.n.setSort(k)
            }
        ]
        columns: [stockColumn, ltpColumn, changeColumn, coilColumn, boxPlaceColumn, ceilingColumn, floorColumn,
                  rangeColumn, boxColumn, quietColumn, sinceColumn]
        rowKey: "symbol"
        tableKey: frame.n ? "coil-" + frame.band + "-" + frame.n.sort + "-" + frame.n.maxWidthPct.toFixed(1) + "-"
                            + frame.n.window + "-" + (frame.n.sector ?? "null") : ""
        whyTitle: "Box"
        why: Component { ConsolidationDeskWhy { page: frame.page } }
        chartActionLabel: "Box chart"
        chartAction: row => frame.showBox(row)
        rowHeight: 44
    }

    Component {
        id: boxChart
        FeatureChartCard {
            objectName: "coilBoxChart"
            width: 680
            kind: FeatureChartKinds.FeatureChartKind.consolidation
            symbol: frame.boxRow ? frame.boxRow.symbol : ""
            chartHeight: 300
        }
    }

    DeskScanColumn { id: stockColumn; kind: "stock"; priority: frame.spec.stock.priority; nameOf: row => row.caption }
    DeskScanColumn { id: ltpColumn; kind: "ltp"; role: "ltp"; width: frame.spec.ltp.width; priority: frame.spec.ltp.priority }
    DeskScanColumn { id: changeColumn; kind: "change"; role: "changePct"; width: frame.spec.change.width; priority: frame.spec.change.priority }
    DeskScanColumn {
        id: coilColumn; kind: "tag"; label: frame.spec.coil.title; width: frame.spec.coil.width; priority: frame.spec.coil.priority
        numeric: true; tooltip: "Coil score, 0 to 100"
        value: row => ConsolidationKit.tierWord(row.score) + " " + row.score; sortKey: row => row.score
        colorOf: row => frame.tierTone(row.score)
    }
    DeskScanColumn {
        id: boxPlaceColumn; kind: "number"; label: frame.spec.inBox.title; width: frame.spec.inBox.width; priority: frame.spec.inBox.priority
        tooltip: "Floor on the left, ceiling on the right"; role: "positionPct"
        cell: Component {
            Item {
                required property var row
                implicitHeight: 44
                DeskRangePositionBar {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    trackWidth: 84
                    position: row.positionPct / 100
                    markerColor: frame.tone(row.position)
                }
            }
        }
    }
    DeskScanColumn {
        id: ceilingColumn; kind: "number"; label: frame.spec.toCeiling.title; width: frame.spec.toCeiling.width; priority: frame.spec.toCeiling.priority
        role: "distanceToBreakoutPct"; format: v => ConsolidationKit.toCeiling(v)
        colorOf: row => DeskPalette.gain
    }
    DeskScanColumn {
        id: floorColumn; kind: "number"; label: frame.spec.toFloor.title; width: frame.spec.toFloor.width; priority: frame.spec.toFloor.priority
        role: "distanceToBreakdownPct"; format: v => ConsolidationKit.toFloor(v)
        colorOf: row => DeskPalette.loss
    }
    DeskScanColumn {
        id: rangeColumn; kind: "number"; label: frame.spec.range.title; width: frame.spec.range.width; priority: frame.spec.range.priority
        role: "widthPct"; format: v => v.toFixed(1) + "%"
    }
    DeskScanColumn {
        id: boxColumn; kind: "number"; label: frame.spec.box.title; width: frame.spec.box.width; priority: frame.spec.box.priority
        small: true; role: "lowerRange"
        format: v => ""
        cell: Component {
            Item {
                required property var row
                implicitHeight: 44
                AppText {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: DeskFormat.price(row.lowerRange) + " to " + DeskFormat.price(row.upperRange)
                    style: DeskText.numberSmall
                }
            }
        }
    }
    DeskScanColumn {
        id: quietColumn; kind: "number"; label: frame.spec.quietDays.title; width: frame.spec.quietDays.width; priority: frame.spec.quietDays.priority
        small: true; role: "indecisionBars"; format: v => String(v)
    }
    DeskScanColumn {
        id: sinceColumn; kind: "number"; label: frame.spec.since.title; width: frame.spec.since.width; priority: frame.spec.since.priority
        small: true; role: "fromDate"; format: v => ScanKit.isoDay(v)
    }
}
