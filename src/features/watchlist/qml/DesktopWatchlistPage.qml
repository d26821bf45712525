import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.SnackBar
import Tessaron.Watchlist
import Tessaron.DeskAlerts

// The desktop watchlist: the lists, the add-stock field and the filters in
// the side pane; the shown list's live rows under a strip of figures; the
// selected stock's quick view in the inspector from 1180 wide, else in a
// dialog 350 ms after a single click (a second click opens the stock).
DeskToolLayout {
    id: desk
    objectName: "desktopWatchlistPage"

    required property Item page

    WatchlistsWatch { id: listsWatch }
    SelectedWatchlistWatch { id: selectionWatch }
    WatchlistItemsWatch { id: itemsWatch }
    StockWatch { id: stockWatch }
    MarketSummaryStreamWatch { id: summaryWatch }
    readonly property var lists: listsWatch.value
    readonly property var selection: selectionWatch.value
    readonly property var items: itemsWatch.value
    readonly property var stocks: stockWatch.value

    DeskWatchlistView {
        id: view
        items: desk.items
        stocks: desk.stocks
        selection: desk.selection
        lists: desk.lists
    }
    readonly property alias view: view

    // Interaction state; all of it ends with the page.
    property alias selectedSymbol: view.selectedSymbol
    property string lastTapSymbol: ""
    property real lastTapTime: 0
    property bool emptyFocusDone: false
    readonly property bool wide: width >= 1180
    readonly property int maxLists: 10
    readonly property int rowHeight: 44

    readonly property bool stocksFirstLoad: stocks !== null && stocks.loading && stocks.isEmpty
    readonly property bool listsFirstLoad: lists !== null && lists.loading && lists.count === 0
    readonly property bool ready: !view.failed && view.available && !stocksFirstLoad && !listsFirstLoad
    readonly property bool reloading: items !== null && items.loading && view.available
    readonly property bool marketOpen: summaryWatch.value !== null && summaryWatch.value.hasSummary
                                       && summaryWatch.value.summary.marketStatus === "open"
    readonly property string selectedName: selection && selection.selectedName !== "" ? selection.selectedName : ""

    // In a wide page a visible row is always selected; narrower, a
    // selection the filters hide is dropped.
    function settleSelection() {
        if (!ready || view.visibleCount === 0)
            return
        if (view.selectedIndex >= 0)
            return
        selectedSymbol = wide ? view.visibleSymbols[0] : ""
    }
    onWideChanged: settleSelection()
    Connections {
        target: view
        function onRowsChanged() { desk.settleSelection() }
    }
    onReadyChanged: settleSelection()

    function say(text) {
        SnackBar.showSnackBar(desk, text)
    }
    function fail(error) {
        if (error)
            SnackBar.showErrorSnackBar(desk, error)
    }

    // --- Lists

    property string nameInitial: ""
    property string nameConfirm: ""
    Component {
        id: nameBody
        DeskWatchlistNameDialog {
            initial: desk.nameInitial
            confirmLabel: desk.nameConfirm
        }
    }
    // The trimmed name, or undefined when closed without one.
    function askName(confirmLabel, title, initial) {
        nameInitial = initial ?? ""
        nameConfirm = confirmLabel
        return DeskDialogs.showDeskDialog(desk, nameBody, title, { maxWidth: 380 })
    }
    function createList() {
        askName("Create", "New watchlist").then(name => {
            if (!name || !desk.lists)
                return
            desk.lists.create(name).then(answer => {
                if (answer.id)
                    desk.selection.select(answer.id)
                else
                    desk.fail(answer.error)
            })
        })
    }
    function renameList(list) {
        askName("Save", "Rename watchlist", list.name).then(name => {
            if (!name || name === list.name || !desk.lists)
                return
            desk.lists.rename(list.id, name).then(desk.fail)
        })
    }
    function makeDefault(list) {
        desk.lists.setDefault(list.id).then(error => {
            if (error)
                desk.fail(error)
            else
                desk.say(list.name + " is now your default list")
        })
    }
    function deleteList(list) {
        DeskDialogs.showDeskConfirm(desk, "Delete",
                                    "Delete \"" + list.name + "\"? The stocks in it are removed too. This cannot be undone.",
                                    "Delete watchlist", { destructive: true }).then(confirmed => {
            if (!confirmed || !desk.lists)
                return
            if (desk.selection.selectedId === list.id)
                desk.selection.select(desk.selection.successorOf(list.id))
            desk.lists.remove(list.id).then(desk.fail)
        })
    }
    function listEntries(list) {
        const entries = [{ label: "Rename", icon: "pencil", action: () => desk.renameList(list) }]
        if (!list.isDefault)
            entries.push({ label: "Make default", icon: "star", action: () => desk.makeDefault(list) })
        if (lists && lists.count > 1) {
            entries.push(null)
            entries.push({ label: "Delete watchlist", icon: "trash-2", destructive: true, action: () => desk.deleteList(list) })
        }
        return entries
    }
    function listMenu(list, point) {
        DeskDialogs.showDeskContextMenu(desk, listEntries(list), point)
    }

    // --- Stocks

    function add(stock) {
        const symbol = stock.symbol
        if (view.symbols.indexOf(symbol.toUpperCase()) >= 0) {
            say(symbol + " is already in this list")
            return
        }
        // The item's name field carries the sector text, as the list shows it.
        items.add(symbol, stock.sectorName ?? "").then(error => {
            if (error)
                desk.fail(error)
            else
                desk.say(symbol + " added to watchlist")
        })
    }
    function remove(row) {
        const message = "Remove " + row.symbol + " from this list?" + (row.alertEnabled ? " Its price alert goes too." : "")
        DeskDialogs.showDeskConfirm(desk, "Remove", message, "Remove from watchlist", { destructive: true }).then(confirmed => {
            if (!confirmed || !desk.items)
                return
            desk.items.removeItem(row.watchlistId, row.symbol).then(error => {
                if (error)
                    desk.fail(error)
                else
                    desk.say(row.symbol + " removed from watchlist")
            })
        })
    }
    function toggleStar(row) {
        view.toggleStar(row.symbol).then(desk.fail)
    }
    // The row's alert in the price alert dialog. The save goes through the
    // notification gate; a refusal saves nothing and closes the dialog, and a
    // failed save keeps it open with the error.
    DeskPriceAlertDialog { id: priceDialog; host: desk }
    function alertSettings(symbol) {
        const item = items ? items.item(symbol) : undefined
        if (!item)
            return
        const shown = {
            watchlistId: item.watchlistId, symbol: item.symbol, stockName: item.stockName,
            alertEnabled: item.alertEnabled, alertType: item.alertType,
            alertValue: item.hasAlertValue ? item.alertValue : null
        }
        const list = desk.items
        priceDialog.open(result => desk.page.saveAlert(list, shown, result.enabled, result.type,
                                                       result.value === null ? NaN : result.value).then(error => {
            if ((error ?? "") !== "")
                throw error
        }), shown)
    }
    function rowEntries(row) {
        return [
            { label: "Open " + row.symbol, icon: "arrow-up-right", action: () => desk.open(row.symbol) },
            { label: row.alertEnabled ? "Edit price alert" : "Set price alert", icon: "bell", action: () => desk.alertSettings(row.symbol) },
            { label: row.starred ? "Remove star" : "Star", icon: "star", action: () => desk.toggleStar(row) },
            null,
            { label: "Remove from watchlist", icon: "trash-2", destructive: true, action: () => desk.remove(row) }
        ]
    }
    function refresh() {
        if (stocks)
            stocks.refresh()
        return items ? items.refresh() : Promise.resolve()
    }
    signal stockOpened(string symbol)
    function open(symbol) {
        previewTimer.stop()
        stockOpened(symbol)
        page.openStock(symbol)
    }
    function clearFilters() {
        view.clearFilters()
    }

    // --- Rows and keys

    Timer {
        id: previewTimer
        property string symbol
        interval: 350
        onTriggered: desk.showPreviewDialog(symbol)
    }
    property string previewSymbol: ""
    function showPreviewDialog(symbol) {
        previewSymbol = symbol
        DeskDialogs.showDeskSheetDialog(desk, previewDialog, { maxWidth: 400, fixedHeight: true })
    }
    Component {
        id: previewDialog
        Item {
            property var dialog
            implicitHeight: 640
            DeskStockQuickView {
                anchors.fill: parent
                symbol: desk.previewSymbol
                extraSectionTitle: "Alert"
                extraSection: previewAlert
                closeAction: () => parent.dialog.closeWith(undefined)
                onPriceAlertRequested: desk.alertSettings(symbol)
            }
            Component {
                id: previewAlert
                DeskWatchlistPreviewAlert { symbol: desk.previewSymbol; alertAction: item => desk.alertSettings(item.symbol) }
            }
        }
    }
    function rowTap(row) {
        results.rowStop.forceActiveFocus()
        const now = Date.now()
        if (row.symbol === lastTapSymbol && now - lastTapTime < 350) {
            lastTapTime = 0
            open(row.symbol)
            return
        }
        lastTapSymbol = row.symbol
        lastTapTime = now
        selectedSymbol = row.symbol
        if (wide)
            return
        previewTimer.stop()
        previewTimer.symbol = row.symbol
        previewTimer.start()
    }
    // Through the view: after rows move its items need not start at 0.
    function reveal(index) {
        if (results.table)
            results.table.showRow(index)
    }
    function onKey(event) {
        const symbols = view.visibleSymbols
        if (symbols.length === 0)
            return
        const i = view.selectedIndex
        let target
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (i >= 0) {
                open(symbols[i])
                event.accepted = true
            }
            return
        } else if (event.key === Qt.Key_Down) {
            target = i < 0 ? 0 : i + 1
        } else if (event.key === Qt.Key_Up) {
            target = i < 0 ? 0 : i - 1
        } else if (event.key === Qt.Key_Home) {
            target = 0
        } else if (event.key === Qt.Key_End) {
            target = symbols.length - 1
        } else {
            return
        }
        target = Math.max(0, Math.min(target, symbols.length - 1))
        if (target !== i) {
            // Scrolled first: the row is made before the ring, and what a
            // reader hears, moves onto it.
            reveal(target)
            selectedSymbol = symbols[target]
        }
        event.accepted = true
    }

    // Where the pointer is on the page: a right-click menu opens there.
    HoverHandler { id: pointer }
    readonly property point lastPointer: desk.mapToGlobal(pointer.point.position.x, pointer.point.position.y)

    Component.onDestruction: previewTimer.stop()

    // --- Frame

    title: selectedName !== "" ? selectedName : "Watchlist"
    icon: DeskToolIcon { icon: "eye" }
    actions: [
        DeskIconButton {
            objectName: "deskWatchlistRefresh"
            icon: "refresh-cw"
            tooltip: "Refresh"
            pressAction: () => desk.refresh()
        }
    ]
    trailing: DeskFreshness {
        visible: summaryWatch.value !== null && summaryWatch.value.hasSummary
        live: desk.marketOpen
        asOf: summaryWatch.value && summaryWatch.value.hasSummary
              ? DeskWatchlistKit.asOfLabel(summaryWatch.value.summary.asOf, desk.marketOpen) : ""
    }
    initialSideWidth: 236
    side: [
        DeskPaneSection {
            objectName: "deskWatchlists"
            title: "Watchlists"
            trailing: DeskIconButton {
                objectName: "deskNewWatchlist"
                icon: "plus"
                boxSize: 24
                iconSize: 14
                readonly property bool full: desk.lists !== null && desk.lists.count >= desk.maxLists
                tooltip: full ? "Up to 10 lists" : "New watchlist"
                color: full ? DeskPalette.textMuted : null
                pressAction: full || desk.lists === null ? null : () => desk.createList()
            }
            DeskWatchlistLists {
                lists: desk.lists
                selectedId: desk.selection ? desk.selection.selectedId : ""
                count: view.available ? view.total : -1
                selectAction: id => desk.selection.select(id)
                renameAction: list => desk.renameList(list)
                menuAction: (list, point) => desk.listMenu(list, point)
            }
        },
        DeskPaneSection {
            objectName: "deskWatchlistAdd"
            title: "Add stock"
            DeskStockAutocomplete {
                id: addStock
                objectName: "deskWatchlistAddStock"
                hint: "Symbol or company"
                icon: "plus"
                added: view.symbols
                addedLabel: "In list"
                suggestionsWidth: 380
                fieldHeight: 36
                clearAfterPick: true
                pickAction: stock => desk.add(stock)
            }
        },
        DeskPaneSection {
            objectName: "deskWatchlistShow"
            title: "Show"
            visible: view.available && view.total > 0
            DeskOptionList {
                objectName: "deskWatchlistStatus"
                dense: true
                options: view.statusOptions
                selected: view.status
                changeAction: value => view.status = value
            }
        },
        DeskPaneSection {
            objectName: "deskWatchlistSector"
            title: "Sector"
            visible: view.available && view.sectorOptions.length >= 2
            DeskDropdown {
                objectName: "deskWatchlistSectorChoice"
                icon: "filter"
                expand: true
                options: [{ value: "", label: "All sectors" }].concat(view.sectorOptions)
                selected: view.sector
                changeAction: value => view.sector = value
            }
        }
    ]
    body: Item {
        id: area
        objectName: "deskWatchlistArea"

        DeskPanel {
            objectName: "deskWatchlistError"
            visible: view.failed
            x: 16; y: 16
            width: parent.width - 32
            DeskError { retryAction: () => desk.items.refresh() }
        }
        Column {
            objectName: "deskWatchlistLoading"
            visible: !view.failed && !desk.ready
            x: 16; y: 16
            width: parent.width - 32
            spacing: 0
            DeskSkeleton { width: parent.width; height: 72; radius: 12 }
            Item { width: 1; height: 16 }
            DeskSkeleton { width: 120; height: 14; radius: 6 }
            Item { width: 1; height: 18 }
            DeskPanel {
                width: parent.width
                padding: 12
                Column {
                    spacing: 0
                    Repeater {
                        model: 12
                        Item {
                            width: parent.width
                            height: 44
                            DeskSkeleton { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 20; radius: 6 }
                        }
                    }
                }
            }
        }
        DeskEmpty {
            objectName: "deskWatchlistEmpty"
            anchors.centerIn: parent
            visible: desk.ready && view.total === 0
            icon: "eye"
            title: "No stocks"
            actionLabel: "Add stock"
            action: () => addStock.input.forceActiveFocus()
            onVisibleChanged: {
                if (visible && !desk.emptyFocusDone) {
                    desk.emptyFocusDone = true
                    Qt.callLater(() => addStock.input.forceActiveFocus())
                }
            }
        }
        DeskWatchlistResults {
            id: results
            visible: desk.ready && view.total > 0
            anchors.fill: parent
            anchors.margins: 16
            desk: desk
            view: view
        }
    }
    inspector: ready && view.selectedIndex >= 0 ? inspectorView : null
    Component {
        id: inspectorView
        DeskStockQuickView {
            objectName: "wl-preview-" + desk.selectedSymbol
            symbol: desk.selectedSymbol
            extraSectionTitle: "Alert"
            extraSection: Component {
                DeskWatchlistPreviewAlert { symbol: desk.selectedSymbol; alertAction: item => desk.alertSettings(item.symbol) }
            }
            onPriceAlertRequested: desk.alertSettings(symbol)
        }
    }
}
