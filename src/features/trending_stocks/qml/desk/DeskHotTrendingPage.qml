import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// The desktop hot trending page: the day's most transacted stocks, of one
// sector or all, with the selected stock's share of the day's trades.
DiscoFrame {
    id: page
    objectName: "deskHotTrendingPage"

    property var rankings: null
    property var sector: null
    property var summary: null

    // Whether a list ever arrived: a reload or a failure keeps showing it.
    property bool everLoaded: false
    readonly property bool settled: rankings !== null && !rankings.loading && rankings.error === ""
    onSettledChanged: if (settled) everLoaded = true
    Component.onCompleted: if (settled) everLoaded = true

    readonly property int count: rankings ? rankings.entries.count : 0
    readonly property bool hasRows: everLoaded || count > 0
    readonly property bool busy: rankings !== null && rankings.loading && hasRows
    readonly property var facts: {
        void page.rowsRevision
        const out = []
        for (let i = 0; i < count; ++i) {
            const r = rankings.entries.get(i)
            out.push({ symbol: r.symbol, transactions: r.transactions })
        }
        return out
    }
    readonly property real mostTrades: facts.reduce((most, r) => Math.max(most, r.transactions), 0)

    function refresh() {
        if (rankings)
            rankings.refresh()
    }
    function sectorLabel(index) {
        if (!sector)
            return ""
        return index === 0 ? "All sectors" : DeskFormat.deskSectorName(sector.labels[index])
    }

    title: "Hot / Trending Stocks"
    icon: "flame"
    freshness: DiscoMarketFreshness { summary: page.summary }
    actions: [ DiscoRefresh { busy: page.busy; refreshAction: () => page.refresh() } ]
    rows: hasRows && rankings ? rankings.entries : null
    keyOf: row => row ? String(row.symbol) : ""
    loading: rankings === null || (rankings.loading && !hasRows)

    readonly property list<QtObject> candidates: [
        DiscoCol {
            column: DeskColumn {
                label: "#"; width: 34
                sortKey: row => page.facts.findIndex(r => r.symbol === row.symbol)
                cell: Component { DiscoRank { required property var row; rank: page.facts.findIndex(r => r.symbol === row.symbol) + 1 } }
            }
        },
        DiscoCol {
            id: stockCol
            column: DeskColumn {
                label: "Stock"; cellFills: true
                sortKey: row => row.symbol
                cell: Component { DiscoStockCell { required property var row; symbol: row.symbol; name: row.companyName } }
            }
        },
        DiscoCol {
            minWidth: 140
            column: DeskColumn {
                label: "Trades"; numeric: true; cellFills: true; sortRole: "transactions"
                cell: Component {
                    Item {
                        required property var row
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        height: 20
                        DiscoBar {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, parent.width - 62)
                            fraction: page.mostTrades > 0 ? parent.row.transactions / page.mostTrades : 0
                        }
                        AppText {
                            textFormat: Text.PlainText
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 52
                            horizontalAlignment: Text.AlignRight
                            text: DeskFormat.whole(parent.row.transactions)
                            style: DeskText.number
                        }
                    }
                }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "LTP"; width: 92; numeric: true; sortRole: "ltp"
                cell: Component { DeskCellText { required property var row; text: row.ltp > 0 ? DeskFormat.price(row.ltp) : "-"; style: DeskText.number } }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "Change"; width: 92; numeric: true; sortRole: "percentChange"
                cell: Component { DeskChangePill { required property var row; value: row.percentChange } }
            }
        },
        DiscoCol {
            priority: 2
            column: DeskColumn {
                label: "Vol"; width: 90; numeric: true; sortRole: "volume"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.compact(row.volume); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 1
            column: DeskColumn {
                label: "Turnover"; width: 108; numeric: true; sortRole: "turnover"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.rupees(row.turnover); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 3
            column: DeskColumn {
                label: "Avg trade"; width: 100; numeric: true; tooltip: "Turnover per trade"
                sortKey: row => row.transactions > 0 ? row.turnover / row.transactions : 0
                cell: Component {
                    DeskCellText {
                        required property var row
                        text: row.transactions > 0 ? DeskFormat.rupees(row.turnover / row.transactions) : "-"
                        style: DeskText.numberSmall
                    }
                }
            }
        }
    ]

    table: Component {
        Item {
            id: results
            readonly property string state: page.rankings !== null && page.rankings.error !== "" && !page.rankings.loading ? "error"
                                          : !page.hasRows ? "loading"
                                          : page.count === 0 ? "empty" : "table"
            DeskResultsHeader {
                id: header
                x: 16; y: 14; width: parent.width - 32
                title: page.count === 0 ? "Most traded" : page.count + " most traded stocks"
                actions: [
                    DeskDropdown {
                        objectName: "hotSector"
                        icon: "layers-2"
                        options: (page.sector ? page.sector.labels : []).map((l, i) => ({ value: i, label: page.sectorLabel(i) }))
                        selected: page.sector ? page.sector.state : 0
                        changeAction: v => { if (page.sector && v !== page.sector.state) page.sector.state = v }
                    }
                ]
            }
            Item {
                id: area
                x: 16
                anchors.top: header.bottom
                anchors.topMargin: 8
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                width: parent.width - 32

                DiscoLoadingTable { width: parent.width; visible: results.state === "loading"; rows: 10; header: false }
                DeskError {
                    objectName: "hotError"
                    anchors.centerIn: parent
                    visible: results.state === "error"
                    retryAction: () => page.refresh()
                }
                DeskEmpty {
                    objectName: "hotEmpty"
                    anchors.centerIn: parent
                    visible: results.state === "empty"
                    icon: "inbox"
                    title: "No trades yet"
                }
                DiscoDim {
                    anchors.fill: parent
                    visible: results.state === "table"
                    dimmed: page.busy
                    DiscoTablePanel {
                        id: panel
                        width: parent.width
                        height: Math.min(parent.height, table.implicitHeight + 2)
                        Flickable {
                            anchors.fill: parent
                            contentHeight: table.height
                            clip: true
                            DeskTable {
                                id: table
                                objectName: "hotTable"
                                width: panel.innerWidth
                                shrinkWrap: true
                                model: page.rows
                                columns: {
                                    stockCol.column.width = Math.max(170, Math.min(260, panel.innerWidth * 0.22))
                                    return DiscoKit.fit(page.candidates, panel.innerWidth)
                                }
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
            extraSection: Component { HotFacts { entry: quick.row; all: page.facts } }
        }
    }
}
