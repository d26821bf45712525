import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// The desktop trending page: the period and company filters at the left (the
// filters wait as a pending query until "Show results"), the market pulse
// over the ranked table, and why the selected stock is active.
DiscoFrame {
    id: page
    objectName: "deskTrendingPage"

    property var notifier: null
    // The pane's edits not yet applied; null shows the applied query.
    property var pending: null

    readonly property var applied: notifier ? notifier.query : ({ windowDays: 10, minTurnover: 1000000, minTxns: 50,
                                                                 limit: 30, filters: {} })
    readonly property var shownQuery: pending !== null ? pending : applied
    readonly property bool dirty: notifier !== null && !TrendingDesk.sameOptions(shownQuery, applied)
    readonly property bool hasResponse: notifier !== null && notifier.hasResponse
    readonly property int window: notifier ? notifier.responseWindowDays : applied.windowDays
    readonly property bool reloading: notifier !== null && notifier.isReloading

    function edit(change) {
        const next = Object.assign({}, shownQuery, change)
        next.filters = Object.assign({}, change.filters !== undefined ? change.filters : shownQuery.filters)
        pending = next
    }
    function apply() {
        if (!notifier)
            return
        const query = Object.assign({}, shownQuery, { windowDays: applied.windowDays })
        pending = null
        notifier.applyQueryMap(query)
    }
    function reset() {
        pending = null
        if (notifier)
            notifier.resetAllFilters()
    }
    function quickScan(key) {
        if (!notifier || key === notifier.presetKey)
            return
        const preset = TrendingWords.presets().find(p => p.key === key)
        if (!preset)
            return
        if (dirty) {
            const query = Object.assign({}, shownQuery, { windowDays: applied.windowDays, filters: preset.filters })
            pending = null
            notifier.applyQueryMap(query)
        } else {
            notifier.setFilterMap(preset.filters)
        }
    }

    title: "Trending Stocks"
    icon: "flame"
    freshness: DeskFreshness { live: false; asOf: TrendingDesk.periodTitle(page.window) }
    actions: [
        DiscoRefresh {
            busy: page.notifier !== null && (page.notifier.isLoading || page.notifier.isReloading) && page.hasResponse
            refreshAction: page.notifier ? () => page.notifier.refresh() : null
        }
    ]
    filters: [
        DeskPaneSection {
            title: "Period"
            DeskSegmented {
                objectName: "trendingPeriod"
                dense: true
                values: TrendingWords.periods().map(p => p.days)
                selected: TrendingDesk.nearestPeriodDays(page.applied.windowDays)
                labelOf: days => TrendingWords.periods().find(p => p.days === days).label
                changeAction: days => { if (page.notifier) page.notifier.setWindowDays(days) }
            }
        },
        DeskPaneSection {
            title: "Quick scans"
            DeskOptionList {
                objectName: "trendingQuickScans"
                dense: true
                options: TrendingWords.presets().map(p => ({ value: p.key, label: p.label }))
                selected: page.notifier ? page.notifier.presetKey : "all"
                changeAction: key => page.quickScan(key)
            }
        },
        DeskPaneSection {
            title: "Show top"
            DeskSegmented {
                objectName: "trendingLimit"
                dense: true
                values: [10, 30, 50, 100]
                selected: TrendingDesk.nearestLimit(page.shownQuery.limit)
                changeAction: v => page.edit({ limit: v })
            }
        },
        DeskPaneSection {
            title: "Min turnover"
            DeskSegmented {
                objectName: "trendingMinTurnover"
                dense: true
                values: TrendingWords.withCurrent([0, 1000000, 10000000, 100000000], page.shownQuery.minTurnover)
                selected: page.shownQuery.minTurnover
                labelOf: v => v === 0 ? "Any" : DeskFormat.compact(v, 0)
                changeAction: v => page.edit({ minTurnover: v })
            }
        },
        DeskPaneSection {
            title: "Min trades"
            DeskSegmented {
                objectName: "trendingMinTrades"
                dense: true
                values: TrendingWords.withCurrent([0, 50, 200, 1000], page.shownQuery.minTxns)
                selected: page.shownQuery.minTxns
                labelOf: v => v === 0 ? "Any" : DeskFormat.compact(v)
                changeAction: v => page.edit({ minTxns: v })
            }
        },
        DeskPaneSection {
            title: "Fundamentals"
            Column {
                spacing: 12
                Repeater {
                    model: TrendingDesk.filterSpecs(page.notifier && page.notifier.hasDiscovery ? page.notifier.filterKeys : [])
                    delegate: TrendingRangeFields {
                        required property var modelData
                        width: parent ? parent.width : 0
                        filter: modelData
                        min: page.shownQuery.filters ? page.shownQuery.filters[modelData.key + "Min"] : null
                        max: page.shownQuery.filters ? page.shownQuery.filters[modelData.key + "Max"] : null
                        changeAction: (lo, hi) => page.edit({
                            filters: TrendingWords.withRange(page.shownQuery.filters || {}, modelData.key, lo, hi) })
                    }
                }
            }
        }
    ]
    filterFooter: DeskFilterFooter {
        objectName: "trendingFooter"
        resetAction: () => page.reset()
        applyAction: () => page.apply()
        applyLabel: "Show results"
        changed: page.dirty
    }
    rows: hasResponse ? notifier.stocks : null
    keyOf: row => row ? String(row.symbol) : ""
    loading: notifier === null || (!hasResponse && notifier.error === "")

    readonly property var positions: {
        void page.rowsRevision
        const map = {}
        const count = rows ? rows.count : 0
        for (let i = 0; i < count; ++i)
            map[rows.get(i).symbol] = i + 1
        return map
    }

    readonly property list<QtObject> candidates: [
        DiscoCol {
            column: DeskColumn {
                label: "#"; width: 34
                sortKey: row => page.positions[row.symbol] || row.rank
                cell: Component { DiscoRank { required property var row; rank: page.positions[row.symbol] || row.rank } }
            }
        },
        DiscoCol {
            minWidth: 140
            column: DeskColumn {
                label: "Stock"; flex: 3; cellFills: true
                sortKey: row => row.symbol
                cell: Component {
                    DiscoStockCell {
                        required property var row
                        symbol: row.symbol
                        name: row.companyName.length > 0 ? row.companyName : DeskFormat.deskSectorName(row.sector)
                    }
                }
            }
        },
        DiscoCol {
            priority: 6
            column: DeskColumn {
                label: "Sector"; width: 116
                sortKey: row => DeskFormat.deskSectorName(row.sector)
                cell: Component {
                    AppText {
                        textFormat: Text.PlainText
                        required property var row
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        text: row.sector.length > 0 ? DeskFormat.deskSectorName(row.sector, true) : "-"
                        style: DeskText.label
                        elide: Text.ElideRight
                    }
                }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "LTP"; width: 88; numeric: true; sortRole: "ltp"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.price(row.ltp) ; style: DeskText.number } }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "Change"; width: 88; numeric: true; sortRole: "changePct"
                cell: Component { DeskChangePill { required property var row; value: row.changePct; compact: true } }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "Activity"; width: 124; numeric: true; sortRole: "score"; tooltip: "Score 0 to 100"
                cell: Component { TrendingActivityCell { required property var row; score: row.score } }
            }
        },
        DiscoCol {
            priority: 5
            column: DeskColumn {
                label: "Driver"; width: 104
                sortKey: row => ["turnover", "volume", "transactions", "movement"].indexOf(TrendingWords.driverOf(row.components).key)
                cell: Component {
                    Row {
                        required property var row
                        readonly property var driver: TrendingWords.driverOf(row.components)
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        spacing: 6
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.driver.icon; size: 13; color: DeskPalette.textMuted }
                        AppText { textFormat: Text.PlainText; objectName: "driverCell"; text: TrendingDesk.driverWord(parent.driver.key); style: DeskText.label }
                    }
                }
            }
        },
        DiscoCol {
            priority: 2
            column: DeskColumn {
                label: "Turnover"; width: 108; numeric: true; sortRole: "turnover"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.rupees(row.turnover) ; style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 3
            column: DeskColumn {
                label: "Trades"; width: 80; numeric: true; sortRole: "transactions"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.whole(row.transactions) ; style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 4
            column: DeskColumn {
                label: "Vol"; width: 84; numeric: true; sortRole: "volume"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.compact(row.volume) ; style: DeskText.number } }
            }
        }
    ]

    table: Component {
        Item {
            id: results
            readonly property var n: page.notifier
            readonly property string state: !n || (!n.hasResponse && n.error === "") ? "loading"
                                          : !n.hasResponse ? "error"
                                          : n.stockCount === 0 ? "empty" : "table"

            DiscoLoadingTable {
                x: 16; y: 14; width: parent.width - 32
                visible: results.state === "loading"
                rows: 8
            }
            DeskError {
                objectName: "trendingError"
                anchors.centerIn: parent
                visible: results.state === "error"
                retryAction: () => page.notifier.refresh()
            }
            Column {
                x: 16; y: 14; width: parent.width - 32
                visible: results.state === "empty"
                DiscoInlineError {
                    width: parent.width
                    visible: results.n !== null && results.n.error !== ""
                    retryAction: () => page.notifier.refresh()
                }
                DeskEmpty {
                    objectName: "trendingEmpty"
                    width: parent.width
                    icon: "search-x"
                    title: "0 trending stocks"
                    actionLabel: "Reset filters"
                    action: () => page.reset()
                }
            }
            Item {
                id: content
                x: 16; y: 14; width: parent.width - 32; height: parent.height - 30
                visible: results.state === "table"
                DiscoInlineError {
                    id: inlineError
                    width: parent.width
                    visible: results.n !== null && results.n.error !== ""
                    height: visible ? implicitHeight : 0
                    retryAction: () => page.notifier.refresh()
                }
                DiscoDim {
                    id: pulseDim
                    anchors.top: inlineError.bottom
                    width: parent.width
                    height: pulse.implicitHeight
                    dimmed: page.reloading
                    TrendingPulseStrip {
                        id: pulse
                        width: parent.width
                        height: implicitHeight
                        pulse: results.n ? results.n.pulse : ({})
                        matched: results.n ? results.n.matched : 0
                    }
                }
                DeskResultsHeader {
                    id: header
                    anchors.top: pulseDim.bottom
                    anchors.topMargin: 6
                    width: parent.width
                    title: (results.n ? results.n.stockCount : 0) + " trending stocks"
                    actions: [
                        DeskDropdown {
                            objectName: "trendingSort"
                            icon: "arrow-up-down"
                            options: [{ value: "score", label: "Activity" }, { value: "change", label: "Change" },
                                      { value: "turnover", label: "Turnover" }, { value: "volume", label: "Vol" },
                                      { value: "transactions", label: "Trades" }]
                            selected: results.n ? results.n.sort : "score"
                            changeAction: v => page.notifier.setSortKey(v)
                        }
                    ]
                }
                DiscoDim {
                    anchors.top: header.bottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    dimmed: page.reloading
                    DiscoTablePanel {
                        id: panel
                        anchors.fill: parent
                        Loader {
                            anchors.fill: parent
                            readonly property string key: "trending-" + (results.n ? results.n.sort : "score")
                            onKeyChanged: if (item) item.restart()
                            active: results.state === "table"
                            sourceComponent: DeskTable {
                                objectName: "trendingTable"
                                model: page.rows
                                columns: DiscoKit.fit(page.candidates, panel.innerWidth)
                                rowHeight: 44
                                rowBackground: DeskPalette.surface
                                rowTap: row => page.selection.tap(row)
                                isSelected: row => page.selection.isSelected(row)
                            }
                        }
                    }
                }
            }
        }
    }

    inspector: Component {
        DeskStockQuickView {
            id: quick
            property var row: null
            symbol: row ? row.symbol : ""
            extraSectionTitle: "Activity"
            extraSection: Component {
                TrendingWhy {
                    stock: quick.row
                    window: page.window
                    matched: page.notifier ? page.notifier.matched : 0
                }
            }
        }
    }
}
