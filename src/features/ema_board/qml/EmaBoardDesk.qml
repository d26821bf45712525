import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.EmaBoard

// The desktop layout: the scanner frame over the board. The side pane picks
// the class, the trading day and the sector; the search box narrows the
// table as the user types; the inspector explains the selected stock.
DeskScannerFrame {
    id: frame
    objectName: "emaBoardDesk"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string filter: n ? n.filter : "all"
    readonly property string query: page.searchText.trim()
    readonly property string ind: n ? n.indicator.toUpperCase() : "EMA"
    readonly property int fast: n ? n.fast : 9
    readonly property int slow: n ? n.slow : 30

    function signedTone(v) {
        return v === null || v === undefined || v === 0 ? DeskPalette.textSecondary : v > 0 ? DeskPalette.gain : DeskPalette.loss
    }
    function signalColor(s) {
        return EmaBoardWords.signalColor(s, AppColors.gain, AppColors.loss)
    }
    function signalIcon(s) {
        return s === "buy" ? "trending-up" : s === "sell" ? "trending-down" : "minus"
    }

    title: "EMA Scanner"
    icon: "git-compare"
    iconColor: DeskPalette.brandGreen
    freshness: n && n.hasResponse ? freshnessPill : null
    refreshAction: () => frame.n.refresh()
    resetAction: n && n.hasResponse ? (() => {
        frame.page.searchText = ""
        frame.n.setFilter("all")
        if (frame.n.sector !== null && frame.n.sector !== undefined)
            frame.n.setSector(null)
        if (frame.n.date !== null && frame.n.date !== undefined)
            frame.n.setDate(null)
    }) : null

    DeskScanFreshness {
        id: freshnessPill
        live: false
        asOf: frame.n && frame.n.responseDate ? frame.n.responseDate : new Date(NaN)
    }

    filters: [
        DeskScanFilterSkeleton { visible: frame.n !== null && frame.n.loading && !frame.n.hasResponse },
        DeskPaneSection {
            objectName: "emaDeskSignals"
            visible: frame.n !== null && (frame.n.hasResponse || !frame.n.loading)
            title: "Signal"
            DeskOptionList {
                width: parent.width
                options: [
                    { value: "all", label: "All", count: frame.n ? (frame.n.counts.all ?? 0) : 0 },
                    { value: "buy", label: "Buy", color: DeskPalette.gain, count: frame.n ? frame.n.buyCount : 0 },
                    { value: "sell", label: "Sell", color: DeskPalette.loss, count: frame.n ? frame.n.sellCount : 0 },
                    { value: "hold", label: "Hold", color: DeskPalette.amber, count: frame.n ? frame.n.holdCount : 0 }
                ]
                selected: frame.filter
                changeAction: f => frame.n.setFilter(f)
            }
        },
        DeskPaneSection {
            objectName: "emaDeskDay"
            visible: frame.n !== null && (frame.n.hasResponse || !frame.n.loading)
            title: "Trading day"
            DeskScanTradingDay {
                width: parent.width
                day: frame.n ? (frame.n.hasResponse ? frame.n.responseDate : frame.n.date) : null
                latest: frame.n ? frame.n.date === undefined || frame.n.date === null : true
                enabled: frame.n !== null && !frame.n.loading
                pickAction: d => frame.n.setDate(d)
                latestAction: () => frame.n.setDate(null)
            }
        },
        DeskPaneSection {
            objectName: "emaDeskSectors"
            visible: frame.n !== null && frame.n.sectors.length > 0
            title: "Sector"
            DeskChipWrap {
                width: parent.width
                options: [{ value: null, label: "All" }].concat(frame.n ? frame.n.sectors.map(s => ({
                    value: s, label: DeskFormat.deskSectorName(s, true) })) : [])
                selected: [frame.n && frame.n.sector !== undefined ? frame.n.sector : null]
                toggleAction: v => frame.n.setSector(v)
            }
        }
    ]

    results: DeskScanResults {
        rows: frame.n && frame.n.hasResponse ? frame.n.rows : null
        loading: frame.n !== null && frame.n.loading && !frame.n.hasResponse
        refreshing: frame.n !== null && frame.n.isRescanning
        error: frame.n ? frame.n.error : ""
        retryAction: () => frame.n.refresh()
        empty: Component {
            DeskEmpty {
                objectName: "emaDeskEmpty"
                icon: "search-x"
                title: frame.query !== "" ? "0 matches" : EmaBoardWords.resultTitle(0, frame.filter, "")
                actionLabel: frame.query !== "" ? "Clear search"
                    : frame.n && frame.n.sector !== null && frame.n.sector !== undefined ? "All sectors"
                    : frame.filter !== "all" ? "All signals" : ""
                action: frame.query !== "" ? (() => { frame.page.searchText = "" })
                    : frame.n && frame.n.sector !== null && frame.n.sector !== undefined ? (() => frame.n.setSector(null))
                    : frame.filter !== "all" ? (() => frame.n.setFilter("all")) : null
            }
        }
        titleForCount: count => EmaBoardWords.resultTitle(count, frame.filter, frame.query)
        headerActions: [
            DeskSearchField {
                id: searchBox
                objectName: "emaDeskSearch"
                width: 200
                fieldHeight: 32
                hint: "Search"
                text: frame.page.searchText
                changeAction: t => { frame.page.searchText = t }
                trailing: frame.page.searchText !== "" ? clearSearch : null
            }
        ]
        rowKey: "symbol"
        tableKey: "ema-" + frame.filter
        whyTitle: "Signal"
        why: Component {
            EmaBoardDeskWhy {
                required property var row
                signalRow: row
                fast: frame.fast
                slow: frame.slow
            }
        }
        columns: [
            DeskScanColumn { kind: "stock"; priority: EmaBoardWords.columnPriority("stock", frame.filter); nameOf: row => row.caption },
            DeskScanColumn { kind: "ltp"; role: "close"; width: 92; priority: EmaBoardWords.columnPriority("ltp", frame.filter) },
            DeskScanColumn {
                id: changeColumn
                kind: "change"; width: 92; priority: EmaBoardWords.columnPriority("change", frame.filter)
                value: row => row.stale ? null : row.dayChangePct
                cell: Component {
                    Item {
                        required property var row
                        implicitHeight: 44
                        AppText {
                            objectName: "emaDeskNotTraded"
                            visible: row.stale
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Not traded"
                            style: DeskText.caption
                        }
                        DeskScanCell { anchors.fill: parent; visible: !row.stale; row: parent.row; column: changeColumn }
                    }
                }
            },
            DeskScanColumn {
                kind: "tag"; label: "Signal"; width: 84; priority: EmaBoardWords.columnPriority("signal", frame.filter)
                value: row => EmaBoardWords.signalName(row.signal)
                colorOf: row => frame.signalColor(row.signal)
                iconOf: row => frame.signalIcon(row.signal)
            },
            DeskScanColumn {
                kind: "number"; label: "Gap"; role: "gapPct"; width: 84; priority: EmaBoardWords.columnPriority("gap", frame.filter)
                tooltip: frame.ind + " " + frame.fast + " vs " + frame.ind + " " + frame.slow
                format: v => DeskFormat.percent(v)
                colorOf: row => frame.signedTone(row.gapPct)
            },
            DeskScanColumn {
                kind: "number"; label: frame.ind + " " + frame.fast; role: "fast"; width: 92; small: true
                priority: EmaBoardWords.columnPriority("fast", frame.filter)
                format: v => DeskFormat.price(v)
            },
            DeskScanColumn {
                kind: "number"; label: frame.ind + " " + frame.slow; role: "slow"; width: 92; small: true
                priority: EmaBoardWords.columnPriority("slow", frame.filter)
                format: v => DeskFormat.price(v)
            },
            DeskScanColumn {
                kind: "number"; label: "Signal at"; role: "signalPrice"; width: 92; small: true; tooltip: "Price at the last cross"
                priority: EmaBoardWords.columnPriority("signalAt", frame.filter)
                format: v => v === null || v === undefined ? "-" : DeskFormat.price(v)
            },
            DeskScanColumn {
                kind: "number"; label: "From signal"; role: "fromSignalPct"; width: 96; tooltip: "Since the last cross"
                priority: EmaBoardWords.columnPriority("fromSignal", frame.filter)
                format: v => v === null || v === undefined ? "-" : DeskFormat.percent(v)
                colorOf: row => frame.signedTone(row.fromSignalPct)
            },
            DeskScanColumn {
                kind: "word"; label: "Crossed"; role: "recentCrossDate"; width: 84; numeric: true
                priority: EmaBoardWords.columnPriority("crossed", frame.filter)
                value: row => row.recentCrossDate ? DeskFormat.date(row.recentCrossDate) : "-"
                sortKey: row => row.recentCrossDate ?? ""
            }
        ]
    }

    Component {
        id: clearSearch
        DeskHover {
            objectName: "emaDeskSearchClear"
            width: 20
            height: 20
            tooltip: "Clear"
            tapAction: () => { frame.page.searchText = "" }
            AppIcon { anchors.centerIn: parent; name: "x"; size: 12; color: DeskPalette.textSecondary }
        }
    }
}
