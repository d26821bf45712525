import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.TradingJournal

// The plans table: the stock column, then the columns its width has room
// for, by priority (see DeskJournalRows.columnsFor); no sort until a header
// is clicked.
Item {
    id: box

    property var host: null
    property var rowsModel: null
    readonly property var shown: host ? host.rows.columnsFor(width - 24) : []
    readonly property bool statusShown: shown.indexOf(1) >= 0
    readonly property color brand: DeskPalette.isDark ? "#009E72" : "#007A58"

    DeskTable {
        id: table
        objectName: "deskJournalTable"
        // Heard by the heading above it.
        Accessible.name: "Plans"
        anchors.fill: parent
        model: box.rowsModel
        rowHeight: 44
        horizontalPadding: 12
        rowBackground: DeskPalette.surface
        rowTap: row => box.host.rowTap(row)
        rowSecondaryTap: row => box.host.menu(row)
        isSelected: box.host && box.host.wide ? (row => row.id === box.host.shownId) : null
        empty: Component {
            DeskEmpty {
                compact: true
                icon: "search-x"
                title: "No plans match"
                actionLabel: "Show all"
                action: () => box.host.clearFilters()
            }
        }
        columns: {
            const all = [statusColumn, sharesColumn, capitalColumn, waccColumn, ltpColumn, profitColumn,
                         targetColumn, stopColumn, ratioColumn]
            const list = [stockColumn]
            for (const position of box.shown)
                list.push(all[position - 1])
            return list
        }
    }

    DeskColumn {
        id: stockColumn
        label: "Stock"; flex: 1; sortKey: row => row.symbol
        cell: Component {
            RowLayout {
                required property var row
                spacing: 10
                DeskSymbolBadge { symbol: row.symbol; size: 28 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Row {
                        spacing: 5
                        AppText { objectName: "journalRowSymbol"; text: row.symbol; style: DeskText.title.size(13); textFormat: Text.PlainText }
                        JournalAlertMark {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.alertMark > 0
                            icon: row.alertMark === 2 ? "clock-3" : "bell"
                            tint: row.alertMark === 2 ? DeskPalette.amber : box.brand
                            tip: row.alertMark === 2 ? "Alerts pending" : "Alerts on"
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 5
                        Rectangle {
                            visible: !box.statusShown
                            width: 6; height: 6; radius: 3
                            color: box.host ? box.host.statusTones[row.status] : DeskPalette.neutral
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: row.subtitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: DeskText.caption
                        }
                    }
                }
            }
        }
    }
    DeskColumn {
        id: statusColumn
        label: "Status"; width: 108; sortKey: row => row.status
        cell: Component {
            Item {
                required property var row
                DeskJournalStatusChip { anchors.verticalCenter: parent.verticalCenter; status: row.status; dense: true }
            }
        }
    }
    DeskColumn {
        id: sharesColumn
        label: "Shares"; width: 72; numeric: true; sortKey: row => row.unitsKey
        cell: Component { JournalCellText { required property var row; text: row.units } }
    }
    DeskColumn {
        id: capitalColumn
        label: "Capital"; width: 100; numeric: true; tooltip: "Fees included"; sortKey: row => row.capitalKey
        cell: Component { JournalCellText { required property var row; text: row.capital } }
    }
    DeskColumn {
        id: waccColumn
        label: "WACC"; width: 88; numeric: true; sortKey: row => row.waccKey
        cell: Component { JournalCellText { required property var row; text: row.wacc } }
    }
    DeskColumn {
        id: ltpColumn
        label: "LTP"; width: 92; numeric: true; sortKey: row => row.ltpKey
        cell: Component {
            Item {
                required property var row
                Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                JournalCellText { width: parent.width; text: row.ltp; muted: !row.hasLtp }
                DeskChangeText {
                    visible: row.hasLtp
                    anchors.right: parent.right
                    value: row.change
                    percent: true
                    textStyle: DeskText.numberSmall.size(11)
                }
                }
            }
        }
    }
    DeskColumn {
        id: profitColumn
        label: "Profit"; width: 104; numeric: true; tooltip: "At LTP, active plans"; sortKey: row => row.profitKey
        cell: Component {
            Item {
                required property var row
                Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                JournalCellText {
                    objectName: "journalRowProfit"
                    width: parent.width
                    text: row.profit
                    muted: !row.showsProfit
                    tint: row.showsProfit ? box.host.tone(row.profitTone) : "transparent"
                }
                JournalCellText {
                    visible: row.showsProfit
                    width: parent.width
                    small: true
                    text: row.profitPercent
                    tint: box.host.tone(row.profitTone)
                }
                }
            }
        }
    }
    DeskColumn {
        id: targetColumn
        label: "Target"; width: 88; numeric: true; sortKey: row => row.targetKey
        cell: Component {
            JournalCellText { required property var row; text: row.target; muted: row.target === "-"; tint: row.target === "-" ? "transparent" : DeskPalette.gain }
        }
    }
    DeskColumn {
        id: stopColumn
        label: "Stop loss"; width: 88; numeric: true; sortKey: row => row.stopLossKey
        cell: Component {
            JournalCellText { required property var row; text: row.stopLoss; muted: row.stopLoss === "-"; tint: row.stopLoss === "-" ? "transparent" : DeskPalette.loss }
        }
    }
    DeskColumn {
        id: ratioColumn
        label: "R:R"; width: 76; numeric: true; tooltip: "Risk : reward to the top target"; sortKey: row => row.ratioKey
        cell: Component { JournalCellText { required property var row; text: row.ratio; tint: box.host.tone(row.ratioTone) } }
    }
}
