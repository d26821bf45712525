import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Watchlist

// The desktop watchlist: the lists in the side pane (select, create, rename,
// make default, delete), the selected list's live rows in the table.
DeskToolLayout {
    id: desk
    objectName: "desktopWatchlistPage"

    required property Item page

    WatchlistsWatch { id: listsWatch }
    SelectedWatchlistWatch { id: selectionWatch }
    WatchlistItemsWatch { id: itemsWatch }
    WatchlistTableWatch { id: tableWatch }
    readonly property var lists: listsWatch.value
    readonly property var selection: selectionWatch.value
    readonly property var items: itemsWatch.value
    readonly property var table: tableWatch.value
    property string draftName: ""
    property string message: ""

    function say(error) {
        desk.message = error
        return error
    }
    function create() {
        lists.create(draftName).then(answer => {
            if (answer.id) {
                selection.select(answer.id)
                desk.draftName = ""
                desk.message = ""
            } else {
                say(answer.error)
            }
        })
    }
    // The row's alert in the alert settings sheet; the permission guard is
    // asked before an alert is switched on.
    property var sheetItem: null
    function showAlertSettings(symbol) {
        const item = items ? items.item(symbol) : undefined
        if (!item)
            return
        desk.sheetItem = item
        DeskDialogs.showDeskSheetDialog(desk, alertSheet, { maxWidth: 480, heightFactor: 0.8 })
    }
    Component {
        id: alertSheet
        AlertSettingsSheet {
            item: desk.sheetItem
            saveAction: (enabled, type, value) => desk.page.saveAlert(desk.items, desk.sheetItem, enabled, type, value,
                                                                      desk.say)
        }
    }
    function removeSelected() {
        const id = selection.selectedId
        selection.select(selection.successorOf(id))
        lists.remove(id).then(say)
    }

    title: "Watchlist"
    icon: DeskToolIcon { icon: "eye" }
    side: [
        DeskPaneSection {
            objectName: "deskWatchlists"
            title: "Watchlists"
            DeskOptionList {
                width: parent.width
                options: desk.lists ? desk.lists.entries : []
                selected: desk.selection ? desk.selection.selectedId : null
                changeAction: id => desk.selection.select(id)
            }
        },
        DeskPaneSection {
            objectName: "deskWatchlistForm"
            title: desk.selection && desk.selection.hasSelection ? "This list" : "New list"
            Column {
                width: parent.width
                spacing: 8
                DeskFormField {
                    objectName: "deskWatchlistName"
                    width: parent.width
                    hint: "Watchlist name"
                    text: desk.draftName
                    errorText: desk.message
                    changeAction: t => { desk.draftName = t; desk.message = "" }
                }
                DeskButton {
                    objectName: "deskCreateWatchlist"
                    label: "Create"
                    icon: "plus"
                    primary: true
                    pressAction: desk.lists && desk.lists.canCreate && desk.draftName.trim() !== "" ? () => desk.create() : null
                }
                DeskButton {
                    objectName: "deskRenameWatchlist"
                    label: "Rename"
                    pressAction: desk.selection && desk.selection.hasSelection && desk.draftName.trim() !== ""
                                 ? () => desk.lists.rename(desk.selection.selectedId, desk.draftName).then(desk.say) : null
                }
                DeskButton {
                    objectName: "deskDefaultWatchlist"
                    label: "Make default"
                    icon: "star"
                    pressAction: desk.selection && desk.selection.hasSelection
                                 ? () => desk.lists.setDefault(desk.selection.selectedId).then(desk.say) : null
                }
                DeskButton {
                    objectName: "deskDeleteWatchlist"
                    label: "Delete"
                    icon: "trash-2"
                    pressAction: desk.lists && desk.lists.count > 1 && desk.selection.hasSelection ? () => desk.removeSelected() : null
                }
                DeskButton {
                    objectName: "deskAddStock"
                    label: "Add stock"
                    icon: "plus"
                    pressAction: desk.selection && desk.selection.hasSelection ? () => DeskStockPickers.showDeskStockPicker(desk, "Add a stock").then(stock => {
                        if (stock)
                            desk.items.add(stock.symbol, stock.securityName ?? "").then(desk.say)
                    }) : null
                }
            }
        }
    ]
    body: Item {
        DeskEmpty {
            objectName: "deskWatchlistEmpty"
            anchors.centerIn: parent
            visible: desk.table !== null && desk.items !== null && !desk.items.loading && desk.table.rows.count === 0
            icon: "eye"
            title: "Your watchlist is empty"
            message: "Add stocks to keep track of their performance"
        }
        DeskTable {
            objectName: "deskWatchlistTable"
            anchors.fill: parent
            visible: desk.table !== null && desk.table.rows.count > 0
            model: desk.table ? desk.table.rows : null
            rowHeight: 40
            // Too narrow for all (a workspace pane), the figures that matter
            // less drop out, the day's range first, so the symbol keeps its width.
            readonly property var shownColumns: ScanKit.fitColumns(width, desk.tableColumns, 100)
            columns: shownColumns
            // Read as the table completes: the change's place among the columns shown then.
            initialSortColumn: shownColumns.indexOf(changePercentColumn)
            initialAscending: false
            rowTap: row => desk.page.openStock(row.symbol)
        }
    }
    // The table's columns; the rule above picks those that fit.
    readonly property list<DeskColumn> tableColumns: [
        DeskColumn {
            label: "Symbol"; flex: 2; role: "symbol"; sortRole: "symbol"
            cell: Component { DeskCellText { required property var row; text: row.symbol; style: DeskText.label } }
        },
        DeskColumn {
            label: "LTP"; width: 90; numeric: true; sortRole: "ltp"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.ltp); style: DeskText.number } }
        },
        DeskColumn {
            label: "High"; width: 90; numeric: true; sortRole: "high"
            property int priority: 3
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.high); style: DeskText.number } }
        },
        DeskColumn {
            label: "Low"; width: 90; numeric: true; sortRole: "low"
            property int priority: 3
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.low); style: DeskText.number } }
        },
        DeskColumn {
            label: "Ch"; width: 80; numeric: true; sortRole: "change"
            property int priority: 2
            cell: Component { DeskChangeText { required property var row; horizontalAlignment: Text.AlignRight; value: row.change; percent: false } }
        },
        DeskColumn {
            id: changePercentColumn
            label: "Ch%"; width: 80; numeric: true; sortRole: "changePercent"
            cell: Component { DeskChangeText { required property var row; horizontalAlignment: Text.AlignRight; value: row.changePercent; percent: true } }
        },
        DeskColumn {
            label: ""; width: 76
            property int priority: 1
            cell: Component {
                Row {
                    required property var row
                    DeskIconButton {
                        objectName: "deskBell_" + parent.row.symbol
                        icon: parent.row.alertEnabled ? "bell" : "bell-off"
                        active: parent.row.alertEnabled
                        tooltip: parent.row.alertEnabled ? "Alert on" : "No alert"
                        pressAction: () => desk.showAlertSettings(parent.row.symbol)
                    }
                    DeskIconButton {
                        objectName: "deskRemove_" + parent.row.symbol
                        icon: "x"
                        tooltip: "Remove from watchlist"
                        pressAction: () => desk.items.removeItem(parent.row.watchlistId, parent.row.symbol)
                    }
                }
            }
        }
    ]
}
