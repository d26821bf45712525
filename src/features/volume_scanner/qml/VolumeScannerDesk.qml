import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The desktop volume scanner: the kit's frame with the filters at the left,
// the spikes of the chosen view in the table and the stock's reading and
// history in the inspector; alerts open in a dialog.
DeskScannerFrame {
    id: frame

    required property var scanner // VolumeScannerNotifier
    required property bool marketOpen
    signal alertsRequested()

    function directionColor(direction) {
        return direction === "bullish" ? DeskPalette.gain : direction === "bearish" ? DeskPalette.loss : DeskPalette.textSecondary
    }

    title: "Volume Scanner"
    icon: "bar-chart-3"
    freshness: DeskScanFreshness {
        live: frame.scanner.isLive
        marketOpen: frame.marketOpen
        asOf: frame.scanner.fetchedAt ?? new Date(NaN)
    }
    refreshAction: () => frame.scanner.isLive ? frame.scanner.reloadToday() : frame.scanner.reloadScan()
    resetAction: () => frame.scanner.resetFilters()
    headerActions: [
        DeskButton {
            objectName: "deskAlerts"
            label: "Alerts"
            icon: "bell"
            compact: true
            pressAction: () => frame.alertsRequested()
        }
    ]
    filters: [
        DeskScanFilterGroup {
            DeskScanSubLabel { text: "View" }
            DeskSegmented {
                objectName: "deskViewMode"
                values: ["live", "1D", "1W", "1M"]
                selected: frame.scanner.mode
                labelOf: v => v === "live" ? "Live" : v
                changeAction: v => frame.scanner.setViewMode(v)
                dense: true
            }
        },
        DeskScanFilterGroup {
            DeskScanSubLabel { text: "Quick scans" }
            DeskOptionList {
                dense: true
                selected: frame.scanner.quickScan
                options: [
                    { value: "active", label: "All spikes" },
                    { value: "big", label: "Big spikes", color: "#C98F0A" },
                    { value: "bullish", label: "Buying" },
                    { value: "bearish", label: "Selling", color: DeskPalette.loss }
                ]
                changeAction: v => frame.scanner.applyQuickScan(v)
            }
        },
        DeskScanFilterGroup {
            DeskScanSubLabel { text: "Spike size and window" }
            DeskScanNumberRow { fields: [
                { label: "Times normal", value: frame.scanner.threshold, hint: VolumeKit.threshold(frame.scanner.bounds.thresholdMin) + "-" + VolumeKit.threshold(frame.scanner.bounds.thresholdMax),
                  changeAction: v => frame.scanner.setThreshold(Math.min(frame.scanner.bounds.thresholdMax, Math.max(frame.scanner.bounds.thresholdMin, v))) },
                { label: "Days", value: frame.scanner.period, hint: frame.scanner.bounds.periodMin + "-" + frame.scanner.bounds.periodMax,
                  changeAction: v => frame.scanner.setPeriod(Math.round(Math.min(frame.scanner.bounds.periodMax, Math.max(frame.scanner.bounds.periodMin, v)))) } ] }
        }
    ]
    results: DeskScanResults {
        rows: frame.scanner.rows
        loading: frame.scanner.viewLoading
        refreshing: frame.scanner.viewLoading && frame.scanner.hasView
        error: frame.scanner.viewError
        retryAction: () => frame.scanner.isLive ? frame.scanner.reloadToday() : frame.scanner.reloadScan()
        summary: VolumeKit.summary(frame.scanner.threshold, frame.scanner.period, frame.scanner.direction)
        tableKey: "volume-" + frame.scanner.mode
        notice: Component {
            DeskShareBar {
                objectName: "directionShare"
                title: "Spikes by price move"
                parts: [
                    { value: frame.scanner.directionCounts[0], color: DeskPalette.gain, label: "Buying",
                      tapAction: () => frame.scanner.applyQuickScan("bullish") },
                    { value: frame.scanner.directionCounts[1], color: DeskPalette.loss, label: "Selling",
                      tapAction: () => frame.scanner.applyQuickScan("bearish") },
                    { value: frame.scanner.directionCounts[2], color: DeskPalette.textSecondary, label: "Flat" }
                ]
            }
        }
        columns: [
            DeskScanColumn { kind: "stock"; priority: 0; nameOf: row => row.companyName }
            ,DeskScanColumn { kind: "ltp"; role: "close"; priority: 1 }
            ,DeskScanColumn { kind: "change"; role: "changePercent"; priority: 1 }
            ,DeskScanColumn { kind: "number"; label: "Times normal"; role: "ratio"; width: 100; priority: 0
                              format: v => VolumeKit.ratio(v)
                              colorOf: row => frame.directionColor(row.direction) }
            ,DeskScanColumn { kind: "volume"; role: "volume"; priority: 2 }
            ,DeskScanColumn { kind: "volume"; label: "Average"; role: "avgVolume"; priority: 3 }
        ]
        whyTitle: "Volume"
        why: Component {
            DeskScanWhy {
                id: why
                required property var row
                readonly property var snapshot: frame.scanner.revision >= 0 ? frame.scanner.snapshotFor(row.symbol) : null
                DeskScanCallout {
                    icon: "zap"
                    title: VolumeKit.ratio(why.row.ratio) + " normal volume"
                    body: VolumeKit.reading(why.row.ratio, frame.scanner.period, why.row.direction)
                }
                DeskScanFacts { facts: [
                    { label: "Today", value: VolumeKit.volume(why.row.volume) },
                    { label: frame.scanner.period + "-day average", value: VolumeKit.volume(why.row.avgVolume) },
                    { label: "Vs normal", value: VolumeKit.ratio(why.row.ratio), color: frame.directionColor(why.row.direction) },
                    { label: "Change", value: ScanKit.signedPct(why.row.changePercent) },
                    { label: "Latest reading", value: why.snapshot && why.snapshot.ratio !== null ? VolumeKit.ratio(why.snapshot.ratio) : "-" }
                ] }
                // The why stacks its parts in a Column, which reads no Layout sizes.
                VolumeSeriesChart {
                    width: parent.width
                    height: 96
                    readonly property var history: frame.scanner.revision >= 0 ? frame.scanner.seriesFor(why.row.symbol) : null
                    points: history ? history.points : []
                    threshold: frame.scanner.threshold
                }
            }
        }
        selectedAction: row => {
            frame.scanner.snapshot(row.symbol)
            frame.scanner.series(row.symbol)
        }
    }
}
