import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Market
import Tessaron.StockDetail

// The floor sheet of one stock (with a symbol) or of the whole market
// (without): buyer, seller and Nepali-date filters, day totals, the page's
// trades sorted by the server, and a pager. The inputs live only here: the
// notifier keeps the filters, the sort and the page.
Rectangle {
    id: view
    objectName: "floorsheetView"

    property string symbol
    // Broker filters to open with (the desktop brokers tab's broker); the
    // fields show them and the first page asked for is the filtered one.
    property string buyerFilter: ""
    property string sellerFilter: ""
    readonly property FloorSheetNotifier sheet: watchLoader.item ? watchLoader.item.value : null
    // The chosen Bikram Sambat day ("2081-04-05"), or "".
    property string nepaliDate: ""
    readonly property bool loading: sheet === null || sheet.loading
    readonly property bool hasPagination: sheet !== null && sheet.hasPagination
    readonly property int currentPage: sheet !== null ? sheet.currentPage : 1
    readonly property int totalPages: hasPagination ? sheet.pagination.totalPages : 1

    color: AppColors.background

    // The stock's notifier, or the market-wide one when no symbol is given.
    Loader {
        id: watchLoader
        sourceComponent: view.symbol !== "" ? symbolWatch : marketWatch
    }
    Component { id: symbolWatch; SymbolFloorSheetWatch { symbol: view.symbol } }
    Component { id: marketWatch; FloorSheetWatch {} }

    // A landed page's rows, and the notifier's sort shown by the table (a
    // refresh drops it; a notifier kept for the run may hold one already).
    property bool syncingSort: false
    function showPage() {
        if (!sheet || sheet.loading)
            return
        table.rows = StockTabRows.floorSheet(sheet)
        const column = StockTabRows.floorSheetSortColumn(sheet)
        const order = StockTabRows.floorSheetSortDescending(sheet) ? TableSortOrders.TableSortOrder.descending
            : TableSortOrders.TableSortOrder.ascending
        view.syncingSort = true
        if (column === -1 && table.sortColumn !== -1)
            table.rowsModel.clearSort()
        for (let tap = 0; column !== -1 && tap < 2 && (table.sortColumn !== column || table.sortOrder !== order); ++tap)
            table.rowsModel.tapHeader(column)
        view.syncingSort = false
    }
    onSheetChanged: {
        if (sheet && (view.buyerFilter !== "" || view.sellerFilter !== "")) {
            buyerField.text = view.buyerFilter
            sellerField.text = view.sellerFilter
            view.applyFilters()
        }
        showPage()
    }
    Connections {
        target: view.sheet
        function onStateChanged() { view.showPage() }
    }

    function applyFilters() {
        if (!sheet)
            return null
        return sheet.applyFilters(buyerField.text.trim(), FloorSheetFormat.gregorianOf(view.nepaliDate),
            sellerField.text.trim())
    }
    function pickNepaliDate() {
        const today = AppPickers.nepaliToday()
        return AppPickers.showNepaliDatePicker(view, "2070-01-01", view.nepaliDate || today, today).then(day => {
            if (day !== undefined)
                view.nepaliDate = day
        })
    }
    function refresh() {
        buyerField.text = ""
        sellerField.text = ""
        view.nepaliDate = ""
        return sheet ? sheet.refresh() : null
    }
    function onSortChanged(column, order) {
        if (view.syncingSort)
            return
        const field = StockTabRows.floorSheetSortField(column, order)
        if (field === -2 || !sheet)
            return
        sheet.setSort(field, order === TableSortOrders.TableSortOrder.descending)
    }

    component Figure: Column {
        property string label
        property string value
        width: summaryBar.width / 3
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.label
            style: AppTextStyle.text10Medium.textSecondary
        }
        AppText {
            objectName: "figureValue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.value
            style: AppTextStyle.text13SemiBold
        }
    }

    // The view's own buttons: a Tab stop while they act, Enter or Space
    // presses, and a reader hears a button by its label.
    component KeyButton: Rectangle {
        id: keyButton
        property string accessibleName
        property bool active: true
        signal tapped()
        // Kept while focused: Qt refuses to drop the stop of the focus item.
        activeFocusOnTab: activeFocus || active
        Keys.onPressed: event => {
            if (keyButton.active && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                     || event.key === Qt.Key_Space)) {
                event.accepted = true
                keyButton.tapped()
            }
        }
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.onPressAction: if (keyButton.active) keyButton.tapped()
        DeskFocusRing { anchors.fill: parent; radius: parent.radius; shown: keyButton.activeFocus }
        TapHandler { enabled: keyButton.active; onTapped: keyButton.tapped() }
    }

    component PagerButton: KeyButton {
        id: pagerButton
        property string label
        property string icon
        property bool iconFirst: true
        accessibleName: label
        width: pagerRow.implicitWidth + DesignMetrics.w(20)
        height: DesignMetrics.w(34)
        radius: DesignMetrics.w(6)
        color: active ? AppColors.accent : AppColors.container
        Row {
            id: pagerRow
            anchors.centerIn: parent
            spacing: DesignMetrics.w(4)
            layoutDirection: pagerButton.iconFirst ? Qt.LeftToRight : Qt.RightToLeft
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: pagerButton.icon; size: DesignMetrics.sp(16)
                color: pagerButton.active ? AppColors.textPrimary : AppColors.textSecondary
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: pagerButton.label
                color: pagerButton.active ? AppColors.textPrimary : AppColors.textSecondary
                style: AppTextStyle.text13Medium
            }
        }
    }

    Column {
        anchors.fill: parent

        Row {
            id: filterBar
            objectName: "filterBar"
            x: DesignMetrics.w(8)
            width: parent.width - 2 * x
            height: DesignMetrics.w(48)
            spacing: DesignMetrics.w(6)

            TextField {
                id: buyerField
                objectName: "buyerField"
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(56)
                placeholderText: "BB"
                Accessible.name: "BB"
                Accessible.description: "Buyer broker number"
                placeholderTextColor: AppColors.textTertiary
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhNoPredictiveText
                color: AppColors.textPrimary
                background: Rectangle {
                    radius: DesignMetrics.w(6)
                    color: AppColors.container
                    border.width: 1
                    border.color: AppColors.border
                }
            }
            TextField {
                id: sellerField
                objectName: "sellerField"
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(56)
                placeholderText: "SB"
                Accessible.name: "SB"
                Accessible.description: "Seller broker number"
                placeholderTextColor: AppColors.textTertiary
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhNoPredictiveText
                color: AppColors.textPrimary
                background: Rectangle {
                    radius: DesignMetrics.w(6)
                    color: AppColors.container
                    border.width: 1
                    border.color: AppColors.border
                }
            }
            KeyButton {
                objectName: "dateButton"
                accessibleName: view.nepaliDate !== "" ? "Date " + view.nepaliDate : "Date"
                anchors.verticalCenter: parent.verticalCenter
                width: dateRow.implicitWidth + DesignMetrics.w(16)
                height: DesignMetrics.w(34)
                radius: DesignMetrics.w(6)
                color: AppColors.container
                Row {
                    id: dateRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(4)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: DesignMetrics.sp(14); color: AppColors.textPrimary }
                    AppText {
                        objectName: "dateLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.nepaliDate !== "" ? view.nepaliDate : "Date"
                        style: AppTextStyle.text12Medium
                    }
                }
                onTapped: view.pickNepaliDate()
            }
            KeyButton {
                objectName: "filterButton"
                accessibleName: "Filter"
                anchors.verticalCenter: parent.verticalCenter
                width: filterText.implicitWidth + DesignMetrics.w(20)
                height: DesignMetrics.w(34)
                radius: DesignMetrics.w(6)
                color: AppColors.accent
                AppText { id: filterText; anchors.centerIn: parent; text: "Filter"; color: "white"; style: AppTextStyle.text13SemiBold }
                onTapped: view.applyFilters()
            }
            ToolButton {
                objectName: "floorsheetRefresh"
                Accessible.name: "Refresh"
                anchors.verticalCenter: parent.verticalCenter
                contentItem: AppIcon { name: "refresh-cw"; size: DesignMetrics.sp(18); color: AppColors.textPrimary }
                onClicked: view.refresh()
            }
        }

        Row {
            id: summaryBar
            objectName: "summaryBar"
            visible: view.sheet !== null && view.sheet.hasSummary
            width: parent.width
            height: visible ? DesignMetrics.w(40) : 0
            Figure { objectName: "tradesFigure"; label: "Trades"; value: view.sheet ? DeskFormat.whole(view.sheet.summary.totalTrades) : "" }
            Figure { objectName: "qtyFigure"; label: "Qty"; value: view.sheet ? FloorSheetFormat.quantity(view.sheet.summary.totalQuantity) : "" }
            Figure { objectName: "amountFigure"; label: "Amount"; value: view.sheet ? FloorSheetFormat.amount(view.sheet.summary.totalAmount) : "" }
        }

        Item {
            id: content
            width: parent.width
            height: parent.height - filterBar.height - summaryBar.height - pager.height

            ProgressRing {
                objectName: "floorsheetLoading"
                anchors.centerIn: parent
                visible: view.loading
                width: DesignMetrics.w(28)
                height: width
                color: AppColors.brandGreen
            }
            Column {
                objectName: "floorsheetError"
                anchors.centerIn: parent
                visible: !view.loading && view.sheet.error !== ""
                spacing: DesignMetrics.w(6)
                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Error loading floor sheet"; style: AppTextStyle.text14Medium.textSecondary }
                AppText {
                    objectName: "floorsheetRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Tap to retry"
                    color: AppColors.accent
                    style: AppTextStyle.text14SemiBold
                    activeFocusOnTab: activeFocus || visible
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                            event.accepted = true
                            view.refresh()
                        }
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: "Retry"
                    Accessible.onPressAction: view.refresh()
                    DeskFocusRing { anchors.fill: parent; anchors.margins: -2; radius: 4; shown: parent.activeFocus }
                    TapHandler { onTapped: view.refresh() }
                }
            }
            AppText {
                objectName: "floorsheetEmpty"
                anchors.centerIn: parent
                visible: !view.loading && view.sheet.error === "" && view.sheet.isEmpty
                text: "No floor sheet data available"
                style: AppTextStyle.text14Medium.textSecondary
            }
            // Kept for the view's life and hidden while a page loads: a page of
            // 100 trades then turns within a frame (made anew it takes several).
            // Only the rows in sight are built, in the table's own list.
            SortableUniversalTable {
                id: table
                objectName: "floorsheetTable"
                anchors.fill: parent
                visible: !view.loading && view.sheet.error === "" && !view.sheet.isEmpty
                shrinkWrap: false
                accessibleName: "Floor sheet"
                headers: ["SN", "SYM", "BB", "SB", "Qty", "Rate", "Amount"]
                columnFlex: ({0: 0.7, 5: 1.2, 6: 1.7})
                sortableColumns: [{columnIndex: 1, type: SortTypes.SortType.string},
                    {columnIndex: 2, type: SortTypes.SortType.numeric},
                    {columnIndex: 3, type: SortTypes.SortType.numeric},
                    {columnIndex: 4, type: SortTypes.SortType.numeric},
                    {columnIndex: 5, type: SortTypes.SortType.numeric},
                    {columnIndex: 6, type: SortTypes.SortType.numeric}]
                onSortChanged: (column, order) => view.onSortChanged(column, order)
            }
        }

        Rectangle {
            id: pager
            objectName: "pager"
            width: parent.width
            height: DesignMetrics.w(56)
            color: AppColors.appBarBackground

            PagerButton {
                objectName: "prevButton"
                anchors { left: parent.left; leftMargin: DesignMetrics.w(10); verticalCenter: parent.verticalCenter }
                label: "Prev"
                icon: "chevron-left"
                active: view.currentPage >= 2 && !view.loading
                onTapped: view.sheet.previousPage()
            }
            Column {
                anchors.centerIn: parent
                AppText {
                    objectName: "pageText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Page " + view.currentPage + " of " + view.totalPages
                    style: AppTextStyle.text13SemiBold
                }
                AppText {
                    objectName: "itemsText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: DeskFormat.whole(view.hasPagination ? view.sheet.pagination.totalItems : 0) + " items"
                    style: AppTextStyle.text11Regular.textSecondary
                }
            }
            PagerButton {
                objectName: "nextButton"
                anchors { right: parent.right; rightMargin: DesignMetrics.w(10); verticalCenter: parent.verticalCenter }
                label: "Next"
                icon: "chevron-right"
                iconFirst: false
                active: view.hasPagination && view.currentPage < view.totalPages && !view.loading
                onTapped: view.sheet.nextPage()
            }
        }
    }
}
