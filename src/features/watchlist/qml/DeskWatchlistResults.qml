import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Watchlist

// The watchlist's results: the figures strip, the header with the filter
// box, and the table. Its columns are those that fit the table's width, in
// priority order; the page sorts the rows, the header asks it to.
Item {
    id: results
    objectName: "deskWatchlistResults"

    required property var desk
    required property var view
    readonly property alias table: table
    // The rows' one stop in the Tab chain; the page's keys move the selection.
    readonly property alias rowStop: rowStop
    readonly property alias header: headerRow
    readonly property bool filtered: view.visibleCount !== view.total
    readonly property string countTitle: filtered
        ? view.visibleCount + " of " + view.total + " stocks"
        : view.total + (view.total === 1 ? " stock" : " stocks")

    DeskWatchlistStatStrip {
        id: strip
        width: parent.width
        stats: results.view.stats
    }

    DeskResultsHeader {
        id: resultsHeader
        objectName: "deskWatchlistResultsHeader"
        anchors.top: strip.bottom
        anchors.topMargin: 16
        width: parent.width
        title: results.countTitle
        actions: [
            DeskLinkButton {
                objectName: "deskWatchlistClearFilters"
                visible: results.filtered
                label: "Clear filters"
                icon: "x"
                clickAction: () => { filterBox.text = ""; results.desk.clearFilters() }
            },
            DeskSearchField {
                id: filterBox
                objectName: "deskWatchlistFilter"
                width: 200
                fieldHeight: 30
                hint: "Filter"
                changeAction: text => results.view.query = text
                trailing: text.length > 0 ? clearFilterText : null
                Connections {
                    target: results.view
                    function onFiltersChanged() {
                        if (results.view.query === "" && filterBox.text !== "")
                            filterBox.text = ""
                    }
                }
            }
        ]
    }
    Component {
        id: clearFilterText
        DeskIconButton {
            objectName: "deskWatchlistFilterClear"
            icon: "x"
            tooltip: "Clear"
            boxSize: 22
            iconSize: 13
            pressAction: () => { filterBox.text = ""; results.view.query = "" }
        }
    }

    DeskPanel {
        id: panel
        objectName: "deskWatchlistTablePanel"
        anchors.top: resultsHeader.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        padding: 0
        expand: true

        Item {
            id: tableArea
            readonly property var fit: DeskWatchlistKit.fit(width)

            // The reload line, 2 high, above the table.
            Item {
                id: reloadBar
                objectName: "deskWatchlistReloadBar"
                width: parent.width
                height: 2
                clip: true
                readonly property bool running: results.desk.reloading
                Rectangle {
                    id: runner
                    visible: reloadBar.running
                    width: parent.width * 0.3
                    height: 2
                    color: DeskPalette.brandGreen
                    NumberAnimation on x {
                        running: reloadBar.running
                        loops: Animation.Infinite
                        from: -runner.width
                        to: reloadBar.width
                        duration: 1100
                    }
                }
            }

            DeskTableHeader {
                id: headerRow
                objectName: "deskWatchlistHeader"
                anchors.top: reloadBar.bottom
                width: parent.width
                height: 34
                columns: shownColumns.columns
                horizontalPadding: 12
                sortColumn: shownColumns.sortIndex
                ascending: results.view.ascending
                onHeaderClicked: column => {
                    const key = shownColumns.columns[column].sortRole
                    if (key !== "")
                        results.view.sortBy(key)
                }
            }

            // After the header's sort buttons and before the rows' own
            // buttons; a reader hears the list and the ringed row.
            FocusScope {
                id: rowStop
                objectName: "watchlist-table"
                anchors.fill: table
                activeFocusOnTab: activeFocus || results.desk.ready && results.view.total > 0
                Keys.onPressed: event => results.desk.onKey(event)
                Accessible.role: Accessible.Table
                Accessible.name: results.desk.title + (table.ringedRowText !== "" ? ", " + table.ringedRowText : "")
            }

            DeskTable {
                id: table
                objectName: "deskWatchlistTable"
                anchors.top: headerRow.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                model: results.view.rows
                columns: shownColumns.columns
                showHeader: false
                sortAction: () => {}
                rowHeight: 44
                horizontalPadding: 12
                rowBackground: DeskPalette.surface
                isSelected: row => row.symbol === results.desk.selectedSymbol
                // The page's focus target takes the keys for the table.
                keyboardRows: false
                ringedRow: rowStop.activeFocus ? results.view.selectedIndex : -1
                rowTap: row => results.desk.rowTap(row)
                rowSecondaryTap: row => DeskDialogs.showDeskContextMenu(results.desk, results.desk.rowEntries(row), results.desk.lastPointer)
                empty: Component {
                    DeskEmpty {
                        compact: true
                        icon: "filter"
                        title: "0 stocks"
                        actionLabel: "Clear filters"
                        action: () => { filterBox.text = ""; results.desk.clearFilters() }
                    }
                }
            }

            QtObject {
                id: shownColumns
                readonly property var groups: tableArea.fit.groups
                readonly property real extra: tableArea.fit.extra
                readonly property var columns: {
                    const out = []
                    for (let i = 0; i < allColumns.length; ++i) {
                        const c = allColumns[i]
                        if (c.group === "" || groups.indexOf(c.group) >= 0)
                            out.push(c)
                    }
                    return out
                }
                readonly property int sortIndex: {
                    for (let i = 0; i < columns.length; ++i) {
                        if (columns[i].sortRole === results.view.sortColumn && columns[i].label !== "")
                            return i
                    }
                    return -1
                }
            }
        }
    }

    readonly property bool fullAlert: tableArea.fit.groups.indexOf("alert") >= 0
    readonly property real extra: tableArea.fit.extra
    readonly property list<DeskColumn> allColumns: [
        DeskColumn {
            property string group: ""
            label: ""; width: 28; sortRole: ""
            rowFields: ["symbol", "starred"]
            cell: Component {
                Item {
                    required property var row
                    DeskIconButton {
                        objectName: "deskWatchlistStar_" + parent.row.symbol
                        anchors.verticalCenter: parent.verticalCenter
                        boxSize: 24
                        iconSize: parent.row.starred ? 17 : 14
                        icon: "star"
                        color: parent.row.starred ? DeskPalette.amber : Qt.alpha(DeskPalette.textMuted, 0.6)
                        tooltip: parent.row.starred ? "Remove star" : "Star"
                        accessibleName: (parent.row.starred ? "Remove star from " : "Star ") + parent.row.symbol
                        pressAction: () => results.desk.toggleStar(parent.row)
                    }
                }
            }
        },
        DeskColumn {
            property string group: ""
            label: "Stock"; flex: 1; sortRole: "stock"
            rowFields: ["symbol", "name"]
            cell: Component {
                Item {
                    required property var row
                    DeskSymbolBadge { id: badge; anchors.verticalCenter: parent.verticalCenter; symbol: parent.row.symbol; size: 26 }
                    Column {
                        anchors.left: badge.right
                        anchors.leftMargin: 9
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        AppText { text: parent.parent.row.symbol; textFormat: Text.PlainText; maximumLineCount: 1; style: DeskText.title.size(13) }
                        AppText {
                            width: parent.width
                            visible: text !== ""
                            text: parent.parent.row.name.trim()
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: DeskText.caption
                        }
                    }
                }
            }
        },
        DeskColumn {
            property string group: ""
            label: "LTP"; width: 84 + results.extra; numeric: true; sortRole: "ltp"
            rowFields: ["shownLtp"]
            cellFills: true
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.shownLtp); style: DeskText.number } }
            cellMaker: DeskTextCellMaker { role: "shownLtp"; format: "price"; style: DeskText.number }
        },
        DeskColumn {
            property string group: "ch"
            label: "Ch"; width: 72 + results.extra; numeric: true; sortRole: "ch"
            rowFields: ["hasPrice", "change"]
            cell: Component { DeskChangeText { required property var row; horizontalAlignment: Text.AlignRight; value: row.hasPrice ? row.change : null; percent: false } }
        },
        DeskColumn {
            property string group: ""
            label: "Ch %"; width: 84 + results.extra; numeric: true; sortRole: "chPct"
            rowFields: ["hasPrice", "changePercent"]
            cell: Component {
                Item {
                    required property var row
                    readonly property bool known: row.hasPrice && row.changePercent !== null && row.changePercent !== undefined
                    DeskChangePill { visible: parent.known; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; value: parent.row.changePercent; compact: true }
                    AppText { visible: !parent.known; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: "-"; style: DeskText.numberSmall.color(DeskPalette.textMuted) }
                }
            }
        },
        DeskColumn {
            property string group: "hl"
            label: "High"; width: 78 + results.extra; numeric: true; sortRole: "high"
            rowFields: ["high"]
            cellFills: true
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.high); style: DeskText.number } }
            cellMaker: DeskTextCellMaker { role: "high"; format: "price"; style: DeskText.number }
        },
        DeskColumn {
            property string group: "hl"
            label: "Low"; width: 78 + results.extra; numeric: true; sortRole: "low"
            rowFields: ["low"]
            cellFills: true
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.low); style: DeskText.number } }
            cellMaker: DeskTextCellMaker { role: "low"; format: "price"; style: DeskText.number }
        },
        DeskColumn {
            property string group: "prev"
            label: "Prev close"; width: 88 + results.extra; numeric: true; sortRole: "prev"
            rowFields: ["prevClose"]
            cellFills: true
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.prevClose); style: DeskText.numberSmall.color(DeskPalette.textMuted) } }
            cellMaker: DeskTextCellMaker { role: "prevClose"; format: "price"; style: DeskText.numberSmall.color(DeskPalette.textMuted) }
        },
        DeskColumn {
            property string group: "vol"
            label: "Vol"; width: 80 + results.extra; numeric: true; sortRole: "vol"
            // Only a live stock has a volume and a turnover.
            rowFields: ["volume"]
            cellFills: true
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.compact(row.volume); style: DeskText.numberSmall.color(DeskPalette.textMuted) } }
            cellMaker: DeskTextCellMaker { role: "volume"; format: "compact"; style: DeskText.numberSmall.color(DeskPalette.textMuted) }
        },
        DeskColumn {
            property string group: "turnover"
            label: "Turnover"; width: 92 + results.extra; numeric: true; sortRole: "turnover"
            rowFields: ["turnover"]
            cellFills: true
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.compact(row.turnover); style: DeskText.numberSmall.color(DeskPalette.textMuted) } }
            cellMaker: DeskTextCellMaker { role: "turnover"; format: "compact"; style: DeskText.numberSmall.color(DeskPalette.textMuted) }
        },
        DeskColumn {
            property string group: "range"
            label: "52W range"; width: 112 + results.extra; numeric: true; sortRole: "range"
            rowFields: ["yearPosition", "yearLow", "yearHigh"]
            cell: Component { DeskWatchlistRangeCell {} }
        },
        DeskColumn {
            property string group: "alert"
            label: ""; width: 16; sortRole: ""
            rowFields: []
            cell: Component { Item { required property var row } }
        },
        DeskColumn {
            property string group: ""
            label: results.fullAlert ? "Alert" : ""
            width: results.fullAlert ? 124 : 36
            numeric: !results.fullAlert
            sortRole: results.fullAlert ? "alert" : ""
            rowFields: ["symbol", "alertActive", "alertHit", "alertLabel"]
            cell: Component {
                DeskWatchlistAlertCell {
                    compact: !results.fullAlert
                    tapAction: () => results.desk.alertSettings(row.symbol)
                }
            }
        },
        DeskColumn {
            property string group: ""
            label: ""; width: 32; numeric: true; sortRole: ""
            // Its menu's entries read the row when opened.
            rowFields: ["symbol", "watchlistId", "starred", "alertEnabled"]
            cell: Component {
                Item {
                    required property var row
                    DeskMoreButton {
                        objectName: "deskWatchlistRowMore_" + parent.row.symbol
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        entries: () => results.desk.rowEntries(parent.row)
                        accessibleName: "More for " + parent.row.symbol
                    }
                }
            }
        }
    ]
}
