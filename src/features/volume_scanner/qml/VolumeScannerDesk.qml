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
        return direction === "bullish" ? DeskPalette.gain : direction === "bearish" ? DeskPalette.loss : DeskPalette.textMuted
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
                    { value: frame.scanner.directionCounts[2], color: DeskPalette.textMuted, label: "Flat" }
                ]
            }
        }
        columns: [
            DeskScanColumn { kind: "stock"; priority: 0; nameOf: row => row.companyName !== "" ? row.companyName : row.sector }
            ,DeskScanColumn { kind: "text"; label: "Sector"; width: 170; priority: 5
                              value: row => row.sector !== "" ? DeskFormat.deskSectorName(row.sector) : "-" }
            ,DeskScanColumn { kind: "ltp"; label: frame.scanner.isLive ? "LTP" : "Close"; priority: 1
                              value: row => row.close === 0 ? null : row.close }
            ,DeskScanColumn { kind: "change"; priority: 1; value: row => row.prevClose > 0 ? row.changePercent : null }
            ,DeskScanColumn {
                kind: "number"; label: "Vs normal"; role: "ratio"; width: 112; priority: 0
                tooltip: "Vs the " + frame.scanner.period + "-day average"
                cell: Component { VolumeDeskRatio { objectName: "ratioCell" } }
            }
            ,DeskScanColumn { kind: "volume"; role: "volume"; priority: 2 }
            ,DeskScanColumn { kind: "volume"; label: "Avg vol"; role: "avgVolume"; priority: 3 }
        ]
        whyTitle: "Signal"
        chartActionLabel: "Indicator chart"
        why: Component {
            VolumeDeskSpikeWhy {
                scanner: frame.scanner
            }
        }
        selectedAction: row => {
            frame.scanner.snapshot(row.symbol)
            frame.scanner.series(row.symbol)
        }
    }
}
