import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The desktop volume scanner: the kit's frame for each view of the page's
// tabs, "Spiking now" (the live list or a settled scan) and "Trend" (the
// stocks that spiked on several sessions). Each view is a frame of its own,
// so switching starts the other afresh; alerts open in a dialog.
Item {
    id: desk

    required property var scanner // VolumeScannerNotifier
    required property bool marketOpen
    property int tab: 0
    signal alertsRequested()
    signal tabRequested(int index)

    readonly property bool onTrend: tab === 1
    readonly property var frame: views.item
    readonly property int count: frame ? frame.count : 0
    readonly property bool discoveryLoading: scanner.isLoadingDiscovery && scanner.sectors.length === 0

    function directionColor(direction) {
        return direction === "bullish" ? DeskPalette.gain : direction === "bearish" ? DeskPalette.loss : DeskPalette.textMuted
    }
    function phrase(direction) {
        return direction === "bullish" ? "price up" : direction === "bearish" ? "price down" : "any direction"
    }
    function stocks(n) {
        return n === 1 ? "1 stock" : n + " stocks"
    }
    function spikeTitle(n, live) {
        return stocks(n) + (live ? " spiking" : " spiked")
    }
    function trendTitle(n, sessions) {
        return stocks(n) + (sessions > 0 ? " spiked in " + sessions + " sessions" : " spiked lately")
    }
    readonly property string detail: [VolumeKit.ratio(scanner.threshold), scanner.period + "-day avg"]
        .concat(scanner.direction !== "all" ? [phrase(scanner.direction)] : []).join(" \u00b7 ")
    function rerun() {
        return Tasks.promise(scanner.retryDiscovery()).then(() => Tasks.promise(desk.onTrend ? desk.scanner.reloadTrend()
            : desk.scanner.isLive ? desk.scanner.reloadToday() : desk.scanner.reloadScan()))
    }

    Loader {
        id: views
        anchors.fill: parent
        sourceComponent: desk.onTrend ? trendView : spikeView
    }

    Component {
        id: spikeView
        DeskScannerFrame {
            id: frame
            objectName: "spikeFrame"
            // The spike view's half of the state.
            readonly property bool busy: desk.scanner.viewLoading
            readonly property bool emptyRows: desk.scanner.isEmpty
            readonly property bool busyWithout: busy && emptyRows
            readonly property bool failedWithout: !busyWithout && desk.scanner.viewError !== "" && emptyRows
            readonly property bool applied: desk.scanner.isLive ? desk.scanner.hasLoadedToday : desk.scanner.hasApplied

            title: "Volume Scanner"
            icon: "bar-chart-3"
            iconColor: DeskPalette.fromApp(AppColors.brandGreen)
            // Live: as of the list's time; settled: as of its trading day;
            // none before an answer.
            freshness: desk.scanner.hasView ? spikeFreshness : null
            DeskScanFreshness {
                id: spikeFreshness
                live: desk.scanner.isLive
                marketOpen: desk.marketOpen
                asOf: desk.scanner.isLive ? (desk.scanner.fetchedAt ?? new Date(NaN))
                      : desk.scanner.viewDate ? new Date(desk.scanner.viewDate + "T12:00:00+05:45") : new Date(NaN)
            }
            refreshAction: () => desk.rerun()
            resetAction: desk.discoveryLoading ? null : () => desk.scanner.resetFilters()
            headerActions: [
                DeskButton {
                    objectName: "deskAlerts"
                    label: "Spike alerts"
                    icon: "bell"
                    compact: true
                    pressAction: () => desk.alertsRequested()
                }
            ]
            filters: [
                VolumeDeskViewGroup { trend: false; onTabRequested: index => desk.tabRequested(index) },
                VolumeDeskWindowGroup { scanner: desk.scanner; marketOpen: desk.marketOpen },
                VolumeDeskQuickGroup { scanner: desk.scanner; trend: false },
                VolumeDeskSectorGroup { scanner: desk.scanner; trend: false },
                VolumeDeskFineTuneGroup { scanner: desk.scanner; trend: false }
            ]
            results: DeskScanResults {
                rows: frame.busyWithout || frame.failedWithout || !frame.applied ? null : desk.scanner.rows
                loading: desk.discoveryLoading || frame.busyWithout || (!frame.applied && !frame.failedWithout)
                refreshing: frame.busy && !frame.emptyRows
                error: frame.failedWithout ? desk.scanner.viewError : ""
                retryAction: () => desk.scanner.isLive ? desk.scanner.reloadToday() : desk.scanner.reloadScan()
                titleForCount: n => desk.spikeTitle(n, desk.scanner.isLive)
                summary: desk.detail
                tableKey: "volume-" + desk.scanner.mode + "|" + desk.scanner.timeframe + "|" + desk.scanner.period + "|"
                    + desk.scanner.threshold + "|" + desk.scanner.direction + "|" + (desk.scanner.sector ?? "")
                empty: Component {
                    DeskEmpty {
                        objectName: "spikeEmpty"
                        icon: "search-x"
                        title: desk.spikeTitle(0, desk.scanner.isLive)
                        actionLabel: desk.scanner.sector ? "All sectors" : desk.scanner.quickScan !== "active" ? "All spikes" : ""
                        action: () => desk.scanner.sector ? desk.scanner.setSector(null) : desk.scanner.applyQuickScan("active")
                    }
                }
                columns: [
                    DeskScanColumn { kind: "stock"; priority: 0; nameOf: row => row.companyName !== "" ? row.companyName : row.sector }
                    ,DeskScanColumn { kind: "text"; label: "Sector"; width: 170; priority: 5
                                      value: row => row.sector !== "" ? DeskFormat.deskSectorName(row.sector) : "-" }
                    ,DeskScanColumn { kind: "ltp"; label: desk.scanner.isLive ? "LTP" : "Close"; priority: 1
                                      value: row => row.close === 0 ? null : row.close }
                    ,DeskScanColumn { kind: "change"; priority: 1; value: row => row.prevClose > 0 ? row.changePercent : null }
                    ,DeskScanColumn {
                        kind: "number"; label: "Vs normal"; role: "ratio"; width: 112; priority: 0
                        tooltip: "Vs the " + desk.scanner.period + "-day average"
                        cell: Component { VolumeDeskRatio { objectName: "ratioCell" } }
                    }
                    ,DeskScanColumn { kind: "volume"; role: "volume"; priority: 2 }
                    ,DeskScanColumn { kind: "volume"; label: "Avg vol"; role: "avgVolume"; priority: 3 }
                ]
                whyTitle: "Signal"
                chartActionLabel: "Indicator chart"
                why: Component {
                    VolumeDeskSpikeWhy {
                        scanner: desk.scanner
                    }
                }
                selectedAction: row => {
                    desk.scanner.snapshot(row.symbol)
                    desk.scanner.series(row.symbol)
                }
            }
        }
    }

    Component {
        id: trendView
        DeskScannerFrame {
            id: frame
            objectName: "trendFrame"
            readonly property var days: desk.scanner.trendDays
            readonly property bool held: desk.scanner.hasTrend
            // One column per session of the trend, after the fixed ones.
            property var dayColumns: []
            property string madeFor: "-"
            function makeDayColumns() {
                if (days.join() === madeFor)
                    return
                madeFor = days.join()
                for (const column of dayColumns)
                    column.destroy()
                dayColumns = days.map((day, i) => dayColumn.createObject(frame, { day: day, position: i }))
            }
            onDaysChanged: makeDayColumns()
            Component.onCompleted: makeDayColumns()
            property list<DeskColumn> fixedColumns: [
                    DeskScanColumn { kind: "stock"; priority: 0; nameOf: row => row.companyName !== "" ? row.companyName : row.sector }
                    ,DeskScanColumn { kind: "text"; label: "Sector"; width: 160; priority: 9
                                      value: row => row.sector !== "" ? DeskFormat.deskSectorName(row.sector) : "-" }
                    ,DeskScanColumn {
                        kind: "number"; label: "Days"; width: 64; priority: 0; tooltip: "Spike days"
                        value: row => row.daysSeen
                        sortKey: row => row.daysSeen * 1000 + row.totalRatio
                        format: v => v
                        cell: Component {
                            AppText {
                                required property var row
                                objectName: "daysCell"
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                                text: row.daysSeen + " of " + row.cells.length
                                style: DeskText.number.color(DeskPalette.isDark ? "#009E72" : "#007A58")
                            }
                        }
                    }
            ]

            title: "Volume Scanner"
            icon: "bar-chart-3"
            iconColor: DeskPalette.fromApp(AppColors.brandGreen)
            freshness: frame.days.length > 0 ? trendFreshness : null
            refreshAction: () => desk.rerun()
            resetAction: desk.discoveryLoading ? null : () => {
                desk.scanner.resetFilters()
                desk.scanner.ensureTrend()
            }
            headerActions: [
                DeskButton {
                    objectName: "deskAlerts"
                    label: "Spike alerts"
                    icon: "bell"
                    compact: true
                    pressAction: () => desk.alertsRequested()
                }
            ]
            filters: [
                VolumeDeskViewGroup { trend: true; onTabRequested: index => desk.tabRequested(index) },
                VolumeDeskQuickGroup { scanner: desk.scanner; trend: true },
                VolumeDeskSectorGroup { scanner: desk.scanner; trend: true },
                VolumeDeskFineTuneGroup { scanner: desk.scanner; trend: true }
            ]
            DeskScanFreshness {
                id: trendFreshness
                live: false
                marketOpen: desk.marketOpen
                asOf: frame.days.length > 0 ? new Date(frame.days[0] + "T12:00:00+05:45") : new Date(NaN)
            }
            results: DeskScanResults {
                rows: !frame.held && (desk.scanner.isLoadingTrend || desk.scanner.trendError !== "") ? null : desk.scanner.trendTable
                loading: desk.discoveryLoading || (desk.scanner.isLoadingTrend && !frame.held)
                refreshing: desk.scanner.isLoadingTrend && frame.held
                error: frame.held ? "" : desk.scanner.trendError
                retryAction: () => desk.scanner.reloadTrend()
                titleForCount: n => desk.trendTitle(n, frame.days.length)
                summary: desk.detail
                minFlexWidth: 150
                tableKey: "volume-trend-" + desk.detail + "|" + (desk.scanner.sector ?? "")
                empty: Component {
                    DeskEmpty {
                        objectName: "trendEmpty"
                        icon: "calendar-range"
                        title: desk.trendTitle(0, frame.days.length)
                        actionLabel: desk.scanner.sector ? "All sectors" : ""
                        action: () => {
                            desk.scanner.setSector(null)
                            desk.scanner.ensureTrend()
                        }
                    }
                }
                columns: Array.from(frame.fixedColumns).concat(frame.dayColumns)
                whyTitle: "Signal"
                chartActionLabel: "Indicator chart"
                why: Component {
                    VolumeDeskTrendWhy {
                        scanner: desk.scanner
                        days: frame.days
                    }
                }
                selectedAction: row => desk.scanner.series(row.symbol)
            }
            Component {
                id: dayColumn
                DeskScanColumn {
                    id: dayCol
                    property string day
                    property int position
                    kind: "number"
                    label: VolumeKit.sessionTitle(day)
                    width: 50
                    priority: position + 1
                    sortKey: undefined
                    cell: Component {
                        VolumeDeskTrendCell {
                            required property var row
                            objectName: "sessionCell"
                            trendCell: row.cells[dayCol.position] ?? null
                        }
                    }
                }
            }
        }
    }
}
