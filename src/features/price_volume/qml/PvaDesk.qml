import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PriceVolume

// The desktop layout: the scanner frame over the one notifier. The pane
// switches live and settled values and picks the bucket, the sector and the
// heavy-volume threshold; the header holds the sort; the inspector compares
// the selected stock's volume with its usual one. It keeps no state.
DeskScannerFrame {
    id: frame
    objectName: "pvaDesk"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string bucket: n ? n.activeBucket : "bullishConfirmed"
    readonly property bool live: n ? n.isLive : true
    readonly property int shownRows: n && n.hasResponse && !n.discoveryFailed ? n.rows.count : 0
    readonly property int bucketTotal: n ? n.activeCount : 0
    readonly property var sortKeys: n ? n.offeredSortKeys : ["volumeRatio"]

    function toneOf(bucket) {
        const d = PvaKit.direction(bucket)
        return ScanKit.tone(d > 0 ? AppColors.gain : d < 0 ? AppColors.loss : AppColors.textTertiary)
    }

    title: "Price & Volume"
    icon: "activity"
    iconColor: DeskPalette.brandGreen
    freshness: n && n.hasResponse ? freshnessPill : null
    refreshAction: () => frame.n.refresh()
    resetAction: n && n.hasDiscovery ? (() => frame.n.resetFilters()) : null

    DeskScanFreshness {
        id: freshnessPill
        live: frame.live
        marketOpen: frame.page.marketOpen === true
        asOf: !frame.n ? new Date(NaN) : frame.live ? frame.n.fetchedAt : frame.n.asOfDate
    }

    filters: [
        DeskScanFilterSkeleton { visible: frame.n !== null && !frame.n.hasDiscovery && frame.n.discoveryError.length === 0 },
        DeskPaneSection {
            objectName: "pvaDeskValues"
            visible: frame.n !== null && (frame.n.hasDiscovery || frame.n.discoveryError.length > 0)
            title: "Values"
            DeskSegmented {
                objectName: "pvaDeskMode"
                width: parent.width
                dense: true
                values: [true, false]
                selected: frame.live
                labelOf: v => v ? "Live" : "Last session"
                changeAction: v => frame.page.setLive(v)
            }
        },
        DeskPaneSection {
            objectName: "pvaDeskBuckets"
            visible: frame.n !== null && (frame.n.hasDiscovery || frame.n.discoveryError.length > 0)
            title: "Price and volume"
            DeskOptionList {
                objectName: "pvaDeskBucketList"
                width: parent.width
                options: PvaKit.buckets.map(b => ({
                    value: b, label: PvaKit.bucketLabel(b), color: frame.toneOf(b),
                    count: frame.n && frame.n.hasResponse ? (frame.n.counts[b] ?? 0) : undefined }))
                selected: frame.bucket
                changeAction: b => frame.n.setActiveBucket(b)
            }
        },
        DeskPaneSection {
            objectName: "pvaDeskSectors"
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
            objectName: "pvaDeskHeavy"
            visible: frame.n !== null && (frame.n.hasDiscovery || frame.n.discoveryError.length > 0)
            title: "Heavy volume"
            DeskSegmented {
                objectName: "pvaDeskThreshold"
                width: parent.width
                dense: true
                values: PvaKit.deskThresholds
                selected: frame.n ? PvaKit.nearestThreshold(frame.n.volMultiplier) : 1.5
                labelOf: v => PvaKit.trimNum(v) + "\u00d7"
                changeAction: v => frame.n.setVolMultiplier(v)
            }
        }
    ]

    results: DeskScanResults {
        rows: frame.n && !frame.n.discoveryFailed && frame.n.hasResponse ? frame.n.rows : null
        loading: frame.n !== null && frame.n.waiting
        refreshing: frame.n !== null && frame.n.refreshing
        error: frame.n ? frame.n.viewError : ""
        retryAction: () => frame.n.discoveryFailed ? frame.n.loadAndScan() : frame.n.refresh()
        titleForCount: count => PvaKit.deskTitle(frame.bucket, Math.max(count, frame.bucketTotal))
        headerActions: [
            DeskDropdown {
                objectName: "pvaDeskSort"
                icon: "arrow-up-down"
                options: frame.sortKeys.map(k => ({ value: k, label: PvaKit.sortLabel(k) }))
                selected: frame.n && frame.sortKeys.indexOf(frame.n.sort) >= 0 ? frame.n.sort : frame.sortKeys[0]
                changeAction: k => frame.n.setSort(k)
            },
            DeskSortDirectionButton {
                objectName: "pvaDeskDirection"
                descending: frame.n ? frame.n.direction === "desc" : true
                tapAction: () => frame.n.setDirection(frame.n.direction === "desc" ? "asc" : "desc")
            }
        ]
        notice: frame.n && frame.n.projected ? paceNotice : null
        footnote: frame.shownRows > 0 && frame.shownRows < frame.bucketTotal
                  ? "First " + frame.shownRows + " of " + frame.bucketTotal : ""
        minFlexWidth: 170
        columns: frame.live ? [stockColumn, ltpColumn, changeColumn, ratioColumn, volumeColumn, avgColumn, prevColumn, turnoverColumn]
                            : [stockColumn, ltpColumn, changeColumn, ratioColumn, volumeColumn, avgColumn, prevColumn]
        rowKey: "symbol"
        tableKey: "pva-" + frame.bucket + "-" + (frame.n ? frame.n.sort + "-" + frame.n.direction : "") + "-" + frame.live
        whyTitle: "Volume"
        why: Component { PvaDeskWhy { projected: frame.n !== null && frame.n.projected } }
        rowHeight: 44
    }

    Component {
        id: paceNotice
        DeskScanNotice {
            objectName: "pvaDeskPace"
            icon: "trending-up"
            text: "Volume projected to the full day"
            progress: frame.n && frame.n.sessionPace !== undefined ? frame.n.sessionPace : 0
            progressLabel: Math.round((frame.n && frame.n.sessionPace !== undefined ? frame.n.sessionPace : 0) * 100) + "% of the day"
        }
    }

    DeskScanColumn {
        id: stockColumn; kind: "stock"; priority: 0
        nameOf: row => row.companyName && row.companyName.length > 0 ? row.companyName : (row.sector ?? "")
        trailing: Component {
            AppIcon {
                objectName: "pvaDeskStale"
                property var row: null
                visible: row !== null && row.stale === true
                name: "moon"
                size: 12
                color: DeskPalette.textMuted
                HoverHandler { id: staleHover }
                ToolTip.visible: staleHover.hovered
                ToolTip.text: "No trades today"
            }
        }
    }
    DeskScanColumn { id: ltpColumn; kind: "ltp"; role: "ltp"; width: 84; priority: 1 }
    DeskScanColumn { id: changeColumn; kind: "change"; role: "changePct"; width: 80; priority: 1 }
    DeskScanColumn {
        id: ratioColumn; kind: "number"; label: "Vs usual"; tooltip: "Volume against the usual daily volume"
        width: 132; priority: 0; role: "volumeRatio"
        cellType: "pva-ratio"
        cell: Component { PvaRatioCell { } }
    }
    DeskScanColumn { id: volumeColumn; kind: "volume"; label: "Vol"; role: "volume"; width: 92; priority: 3 }
    DeskScanColumn { id: avgColumn; kind: "volume"; label: "Avg vol"; role: "avgVolume"; width: 92; priority: 4 }
    DeskScanColumn {
        id: prevColumn; kind: "number"; label: "Vol vs prev"; role: "volumeChangePct"; width: 104; priority: 5; small: true
        format: v => ScanKit.pct1(v)
        colorOf: row => row.volumeChangePct === 0 ? DeskPalette.neutral : row.volumeChangePct > 0 ? DeskPalette.gain : DeskPalette.loss
    }
    DeskScanColumn { id: turnoverColumn; kind: "turnover"; role: "turnover"; width: 104; priority: 6 }
}
