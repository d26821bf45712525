import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery
import Tessaron.ScannerKit
import Tessaron.AiWatchlist

// The desktop factor watchlist: strategy, sector and liquidity at the left,
// the ranked picks over a factor heat grid, and why the selected pick scores
// as it does. Every filter goes through the notifier, which re-scans after
// its own pause.
DiscoFrame {
    id: page
    objectName: "deskAiWatchlistPage"

    property var notifier: null
    // The price and change a pick shows (the page's live quote, which the
    // quick view beside the table shows too).
    property var quoteOf: row => ({ ltp: row.ltp, changePct: row.changePct })

    readonly property var n: notifier
    readonly property bool hasResponse: n !== null && n.hasResponse
    readonly property var weights: n ? n.weights : ({})
    readonly property var rowList: n ? n.rows : []
    readonly property string presetKey: n ? n.preset : "swing"
    readonly property string presetLabel: presetKey.length > 0 ? presetKey.charAt(0).toUpperCase() + presetKey.slice(1) : ""

    // The score's band colour in the desk palette.
    function scoreColor(score) {
        const key = AiWatchlistWords.scoreColorKey(score)
        return key === "gain" ? DeskPalette.gain : key === "loss" ? DeskPalette.loss : key
    }
    function rankOf(symbol) {
        return rowList.findIndex(r => r.symbol === symbol) + 1
    }
    function signalText(row) {
        return row.plainSummary.split(", be careful").join("")
    }

    DiscoListModel { id: listModel; rows: page.rowList }

    title: "AI Watchlist"
    icon: "sparkles"
    freshness: DeskFreshness {
        objectName: "wlFreshness"
        readonly property string date: page.n ? page.n.asOfDate : ""
        live: false
        asOf: /^\d{4}-\d{2}-\d{2}/.test(date) ? DeskFormat.dataDate(date.substring(0, 10)) : ""
    }
    actions: [
        DiscoRefresh {
            busy: page.n !== null && page.n.isScanning && page.hasResponse
            refreshAction: page.n && !page.n.isLoadingDiscovery ? () => page.n.reloadDiscovery() : null
        }
    ]
    filters: [
        DeskPaneSection {
            title: "Strategy"
            DeskSegmented {
                objectName: "wlStrategy"
                values: ["swing", "momentum"]
                labelOf: v => v === "swing" ? "Swing" : "Momentum"
                selected: page.presetKey === "momentum" ? "momentum" : "swing"
                changeAction: v => page.n.setPresetKey(v)
            }
        },
        DeskPaneSection {
            title: "Sector"
            visible: page.n !== null && (page.n.sectors.length > 0 || page.n.isLoadingDiscovery)
            Column {
                spacing: 8
                DeskOptionList {
                    objectName: "wlSectors"
                    visible: page.n !== null && page.n.sectors.length > 0
                    width: parent.width
                    dense: true
                    options: [{ value: "", label: "All sectors" }].concat((page.n ? page.n.sectors : []).map(
                        s => ({ value: s.slug, label: DeskFormat.deskSectorName(s.label) })))
                    selected: page.n ? page.n.sector : ""
                    changeAction: v => page.n.setSectorSlug(v)
                }
                Repeater {
                    model: page.n !== null && page.n.sectors.length === 0 ? [96, 70, 110, 84, 64] : []
                    delegate: DeskSkeleton { required property var modelData; width: modelData; height: 11 }
                }
            }
        },
        DeskPaneSection {
            title: "Liquidity"
            trailing: DeskLinkButton {
                objectName: "wlResetLiquidity"
                visible: page.n !== null && page.n.hasDiscovery && page.n.filtersChanged
                label: "Reset"
                icon: "rotate-ccw"
                clickAction: () => page.n.resetLiquidityDefaults()
            }
            Column {
                spacing: 10
                Item {
                    width: parent.width
                    height: guard.implicitHeight
                    AppText {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Liquid stocks only"
                        style: DeskText.body
                    }
                    DeskSwitch {
                        id: guard
                        objectName: "wlGuard"
                        accessibleName: "Liquid stocks only"
                        anchors.right: parent.right
                        value: page.n ? page.n.guard : true
                        changeAction: v => page.n.setGuardOn(v)
                    }
                }
                Row {
                    width: parent.width
                    spacing: 8
                    opacity: page.n && page.n.guard ? 1 : 0.4
                    enabled: page.n !== null && page.n.guard
                    Behavior on opacity { NumberAnimation { duration: 220 } }
                    DeskNumberField {
                        objectName: "wlMinPrice"
                        width: (parent.width - 8) / 2
                        label: "Min price"
                        suffix: "Rs"
                        decimal: true
                        pointOnWhole: false
                        value: page.n ? WatchlistDesk.plain(page.n.minPrice) : null
                        changeAction: v => { if (v !== null && v !== undefined) page.n.setMinPrice(WatchlistDesk.minPriceOf(v)) }
                    }
                    DeskNumberField {
                        objectName: "wlMinTurnover"
                        width: (parent.width - 8) / 2
                        label: "Min turnover"
                        suffix: "L"
                        decimal: true
                        pointOnWhole: false
                        value: page.n ? WatchlistDesk.turnoverField(page.n.minTurnover) : null
                        changeAction: v => { if (v !== null && v !== undefined) page.n.setMinTurnover(WatchlistDesk.minTurnoverOf(v)) }
                    }
                }
            }
        }
    ]
    rows: hasResponse ? listModel : null
    keyOf: row => row ? String(row.symbol) : ""
    loading: n === null || (!hasResponse && (n.isLoadingDiscovery || n.isScanning))

    readonly property list<QtObject> candidates: [
        DiscoCol {
            column: DeskColumn {
                label: "#"; width: 34; sortKey: row => page.rankOf(row.symbol)
                cell: Component { DiscoRank { required property var row; rank: page.rankOf(row.symbol) } }
            }
        },
        DiscoCol {
            minWidth: 130
            column: DeskColumn {
                label: "Stock"; flex: 2; cellFills: true; sortKey: row => row.symbol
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
            column: DeskColumn {
                label: "Score"; width: 130; numeric: true; cellFills: true; sortKey: row => row.score
                cell: Component { DiscoScoreCell { required property var row; score: row.score; tint: page.scoreColor(row.score) } }
            }
        },
        DiscoCol {
            priority: 2
            minWidth: 130
            column: DeskColumn {
                label: "Signals"; flex: 2; cellFills: true
                cell: Component {
                    Row {
                        required property var row
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        spacing: 4
                        AppIcon {
                            visible: parent.row.hasWarning
                            anchors.verticalCenter: parent.verticalCenter
                            name: "alert-triangle"
                            size: 13
                            color: DeskPalette.loss
                        }
                        AppText {
                            textFormat: Text.PlainText
                            objectName: "wlSignal"
                            width: parent.width - (parent.row.hasWarning ? 17 : 0)
                            text: page.signalText(parent.row)
                            style: DeskText.label.color(parent.row.hasWarning ? DeskPalette.loss : DeskPalette.textSecondary)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            }
        },
        DiscoCol {
            priority: 1
            column: DeskColumn {
                label: "LTP"; width: 88; numeric: true; sortKey: row => page.quoteOf(row).ltp
                cell: Component {
                    DeskCellText {
                        required property var row
                        objectName: "wlLtpCell"
                        horizontalAlignment: Text.AlignRight
                        text: DeskFormat.price(page.quoteOf(row).ltp)
                        style: DeskText.number
                    }
                }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "Change"; width: 88; numeric: true; sortKey: row => page.quoteOf(row).changePct
                cell: Component { DeskChangePill { required property var row; objectName: "wlChangeCell"; value: page.quoteOf(row).changePct } }
            }
        },
        DiscoCol {
            priority: 3
            column: DeskColumn {
                label: "Boost"; width: 68; numeric: true; tooltip: "Smart money points"; sortKey: row => row.boost
                cell: Component {
                    DeskCellText {
                        required property var row
                        objectName: "wlBoostCell"
                        horizontalAlignment: Text.AlignRight
                        text: row.boost === 0 ? "-" : DeskFormat.signedNumber(row.boost, 1)
                        style: DeskText.number.color(row.boost === 0 ? DeskPalette.textMuted : row.boost > 0 ? DeskPalette.gain : DeskPalette.loss)
                    }
                }
            }
        }
    ]

    table: Component {
        Item {
            id: results
            readonly property string state: {
                const n = page.n
                if (!n)
                    return "loading"
                if (!n.hasDiscovery)
                    return n.isLoadingDiscovery ? "loading" : n.discoveryError !== "" ? "discoveryError" : "none"
                if (n.isScanning && !n.hasResponse)
                    return "loading"
                if (n.scanError !== "" && !n.hasResponse)
                    return "scanError"
                if (page.rowList.length === 0)
                    return "empty"
                return "table"
            }
            DiscoLoadingTable {
                x: 16; y: 14; width: parent.width - 32
                visible: results.state === "loading"
                rows: 6
            }
            DeskError {
                objectName: "wlError"
                anchors.centerIn: parent
                visible: results.state === "discoveryError" || results.state === "scanError"
                retryAction: () => results.state === "discoveryError" ? page.n.reloadDiscovery() : page.n.rescan()
            }
            DeskEmpty {
                objectName: "wlEmpty"
                anchors.centerIn: parent
                visible: results.state === "empty"
                icon: "search-x"
                title: "0 " + page.presetLabel.toLowerCase() + " picks"
            }
            DiscoDim {
                anchors.fill: parent
                visible: results.state === "table"
                dimmed: page.n !== null && page.n.isScanning
                dimmedOpacity: 0.45
                Flickable {
                    id: scroller
                    anchors.fill: parent
                    contentHeight: body.implicitHeight + 30
                    clip: true
                    Column {
                        id: body
                        x: 16
                        y: 14
                        width: scroller.width - 32
                        spacing: 0
                        DeskResultsHeader {
                            width: parent.width
                            title: page.rowList.length + " " + page.presetLabel.toLowerCase() + " picks"
                        }
                        DiscoTablePanel {
                            id: panel
                            width: parent.width
                            height: table.implicitHeight + 2
                            DeskTable {
                                id: table
                                objectName: "wlTable"
                                // Heard by the heading above it, without its count.
                                Accessible.name: page.presetLabel + " picks"
                                width: panel.innerWidth
                                shrinkWrap: true
                                model: page.rows
                                columns: DiscoKit.fit(page.candidates, panel.innerWidth)
                                rowHeight: 44
                                rowBackground: DeskPalette.surface
                                rowTap: row => page.selection.tap(row)
                                isSelected: row => page.selection.isSelected(row)
                            }
                        }
                        Item { width: 1; height: 16 }
                        WlFactorGrid {
                            width: parent.width
                            rows: page.rowList
                            weights: page.weights
                            selection: page.selection
                            scoreColor: s => page.scoreColor(s)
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
            extraSectionTitle: "Score"
            extraSection: Component {
                WlWhy {
                    row: quick.row
                    preset: page.presetKey
                    weights: page.weights
                    notifier: page.n
                    scoreColor: s => page.scoreColor(s)
                }
            }
        }
    }
}
