import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery
import Tessaron.ScannerKit
import Tessaron.Home

// The desktop dividend leaderboard: companies by the dividend of one fiscal
// year, by total percent or by yield, with the selected company's dividend
// and recent history.
DiscoFrame {
    id: page
    objectName: "deskDividendLeaderboardPage"

    readonly property var board: watch.value
    readonly property int count: board ? board.entries.count : 0
    readonly property bool byYield: board !== null && board.sort === "yield"
    readonly property bool busy: board !== null && board.loading
    readonly property color brand: DeskPalette.isDark ? "#009E72" : "#007A58"

    function dateText(text) {
        if (text === null || text === undefined || String(text).trim().length === 0)
            return "-"
        const t = String(text).trim()
        if (!/^\d{4}-\d{2}-\d{2}/.test(t))
            return t
        const d = new Date(t.length === 10 ? t + "T00:00:00Z" : t)
        return isNaN(d.getTime()) ? t : DeskFormat.date(d)
    }
    function position(symbol) {
        void page.rowsRevision
        for (let i = 0; i < count; ++i) {
            if (board.entries.get(i).symbol === symbol)
                return i + 1
        }
        return 0
    }

    DividendLeaderboardWatch { id: watch }
    DividendLeaderboardPageState { id: pageState }

    title: "Dividend Leaderboard"
    icon: "percent"
    freshness: DeskFreshness { live: false; asOf: page.board && page.board.fiscalYear.length > 0 ? "FY " + page.board.fiscalYear : "" }
    actions: [ DiscoRefresh { busy: page.busy && page.count > 0; refreshAction: () => page.board.refresh() } ]
    rows: count > 0 ? board.entries : null
    keyOf: row => row ? String(row.symbol) : ""
    loading: board === null || (board.loading && count === 0)

    readonly property list<QtObject> candidates: [
        DiscoCol {
            column: DeskColumn {
                label: "#"; width: 38; sortKey: row => page.position(row.symbol)
                cell: Component { DiscoRank { required property var row; rank: page.position(row.symbol) } }
            }
        },
        DiscoCol {
            minWidth: 150
            column: DeskColumn {
                label: "Stock"; flex: 3; cellFills: true; sortRole: "symbol"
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
            priority: 5
            minWidth: 110
            column: DeskColumn {
                label: "Sector"; flex: 2; cellFills: true; sortKey: row => DeskFormat.deskSectorName(row.sector)
                cell: Component {
                    DeskCellText {
                        required property var row
                        text: row.sector.length > 0 ? DeskFormat.deskSectorName(row.sector, true) : "-"
                        style: DeskText.label
                    }
                }
            }
        },
        DiscoCol {
            priority: 2
            column: DeskColumn {
                label: "Bonus %"; width: 78; numeric: true; sortRole: "bonusPct"
                cell: Component { DeskCellText { required property var row; text: row.bonusPct.toFixed(2) + "%"; style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 2
            column: DeskColumn {
                label: "Cash %"; width: 78; numeric: true; sortRole: "cashPct"
                cell: Component { DeskCellText { required property var row; text: row.cashPct.toFixed(2) + "%"; style: DeskText.number } }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "Total %"; width: 82; numeric: true; sortRole: "totalDividendPct"
                cell: Component {
                    DeskCellText {
                        required property var row
                        objectName: "totalCell"
                        text: row.totalDividendPct.toFixed(2) + "%"
                        style: page.byYield ? DeskText.number : DeskText.number.weight(700).color(page.brand)
                    }
                }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "Yield %"; width: 80; numeric: true; sortRole: "dividendYield"
                cell: Component {
                    DeskCellText {
                        required property var row
                        objectName: "yieldCell"
                        text: row.dividendYield.toFixed(2) + "%"
                        style: page.byYield ? DeskText.number.weight(700).color(page.brand) : DeskText.number
                    }
                }
            }
        },
        DiscoCol {
            priority: 1
            column: DeskColumn {
                label: "LTP"; width: 92; numeric: true; sortRole: "currentPrice"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.price(row.currentPrice); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 4
            column: DeskColumn {
                label: "Book close"; width: 96; numeric: true; sortKey: row => row.bookClosureDateAd
                cell: Component { DeskCellText { required property var row; text: page.dateText(row.bookClosureDateAd); style: DeskText.numberSmall } }
            }
        }
    ]

    table: Component {
        Item {
            id: results
            readonly property var n: page.board
            readonly property string state: !n || (n.loading && page.count === 0) ? "loading"
                                          : n.error !== "" && page.count === 0 ? "error"
                                          : page.count > 0 ? "table" : "empty"
            readonly property var years: pageState.fiscalYears
            DiscoInlineError {
                id: inline
                x: 16; y: 14; width: parent.width - 32
                visible: results.n !== null && results.n.error !== "" && page.count > 0
                height: visible ? implicitHeight : 0
                retryAction: () => page.board.refresh()
            }
            DeskResultsHeader {
                id: header
                x: 16
                anchors.top: inline.bottom
                anchors.topMargin: inline.visible ? 0 : 14
                width: parent.width - 32
                title: page.count > 0 ? page.count + " companies" : "Companies"
                actions: [
                    DeskSegmented {
                        objectName: "dividendRanking"
                        dense: true
                        values: ["total", "yield"]
                        labelOf: v => v === "yield" ? "Yield" : "Total"
                        selected: page.byYield ? "yield" : "total"
                        changeAction: v => { if (!page.busy) page.board.chooseSort(v) }
                    },
                    DeskDropdown {
                        objectName: "dividendYear"
                        icon: "calendar"
                        options: [{ value: null, label: "Latest" }].concat(results.years.map(y => ({ value: y, label: "FY " + y })))
                        selected: results.n && results.years.indexOf(results.n.requestedFiscalYear) >= 0
                                  ? results.n.requestedFiscalYear : null
                        changeAction: v => {
                            const requested = results.n ? results.n.requestedFiscalYear : null
                            if (!page.busy && v !== (requested === undefined ? null : requested))
                                page.board.chooseFiscalYear(v)
                        }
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

                DiscoLoadingTable { width: parent.width; visible: results.state === "loading"; rows: 12; header: false }
                DeskError {
                    objectName: "dividendError"
                    anchors.centerIn: parent
                    visible: results.state === "error"
                    retryAction: () => page.board.refresh()
                }
                DeskEmpty {
                    objectName: "dividendEmpty"
                    anchors.centerIn: parent
                    visible: results.state === "empty"
                    icon: "inbox"
                    title: "0 companies"
                }
                DiscoDim {
                    anchors.fill: parent
                    visible: results.state === "table"
                    dimmed: page.busy
                    DiscoTablePanel {
                        id: panel
                        anchors.fill: parent
                        Loader {
                            anchors.fill: parent
                            readonly property string key: "div-" + (results.n ? results.n.sort + "-" + results.n.fiscalYear : "")
                            onKeyChanged: if (item) item.restart()
                            active: results.state === "table"
                            sourceComponent: DeskTable {
                                objectName: "dividendTable"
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
            extraSectionTitle: "Dividend"
            extraSection: Component { DividendDetail { entry: quick.row; dateText: t => page.dateText(t) } }
        }
    }
}
