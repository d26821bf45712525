import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Market
import Tessaron.SnackBar
import Tessaron.Watchlist

// The phone layout: the sort bar, the header, one fixed-height row per
// listed stock at its live price, the add button and the switcher.
AnimatedScaffold {
    id: phone
    objectName: "watchlistPhone"

    required property Item page

    WatchlistItemsWatch { id: itemsWatch }
    SelectedWatchlistWatch { id: selectionWatch }
    WatchlistTableWatch { id: tableWatch }
    StockWatch { id: stockWatch }
    MarketSummaryStreamWatch { id: summaryWatch }
    readonly property var items: itemsWatch.value
    readonly property var selection: selectionWatch.value
    readonly property var table: tableWatch.value

    readonly property var columns: [
        { key: "symbol", label: "SYM" }, { key: "ltp", label: "LTP" }, { key: "high", label: "HIGH" },
        { key: "low", label: "LOW" }, { key: "ch", label: "CH" }, { key: "chPercent", label: "CH%" }
    ]
    readonly property string state_: !items || (items.loading && (items.isEmpty || items.error !== "")) ? "loading"
        : items.error !== "" ? "error"
        : table && table.stocksLoading && table.rows.count === 0 ? "loading"
        : items.isEmpty || !table || table.rows.count === 0 ? "empty" : "rows"

    // A reload over shown rows: the spinner takes the table's place, while the
    // list itself stays so that a pull in progress can finish.
    readonly property bool reloading: state_ === "rows" && (items.loading || (table !== null && table.stocksLoading))

    title: selection && selection.hasSelection && selection.selectedName !== "" ? selection.selectedName : "My Watchlist"
    subtitle: summaryWatch.value && summaryWatch.value.hasSummary ? summaryWatch.value.summary.asOf : ""
    switchDuration: 800
    body: state_ === "loading" ? loadingBody : state_ === "error" ? errorBody : state_ === "empty" ? emptyBody : tableBody
    // The button stands 70 above the foot, clear of the switcher's chips
    // and its "+" (the frame's margin of 16 plus 54 here).
    floatingActionButton: Component {
        Item {
            width: add.width
            height: add.height + 54
            AppButton {
                id: add
                objectName: "watchlistAdd"
                label: "Add"
                icon: "plus"
                onClicked: phone.addStock()
            }
        }
    }

    function addStock() {
        phone.page.pickStock().then(stock => {
            if (!stock || !phone.items)
                return
            phone.items.add(stock.symbol, stock.securityName ?? "").then(error => {
                if (error === "")
                    SnackBar.showSnackBar(phone, stock.symbol + " added to watchlist")
                else
                    SnackBar.showErrorSnackBar(phone, error)
            })
        })
    }

    function itemOf(symbol) {
        return phone.items ? phone.items.item(symbol) : undefined
    }

    function showAlertSettings(item) {
        if (!item)
            return
        phone.sheetItem = item
        sheetHost.createObject(phone).presentWith(alertSheet)
    }
    property var sheetItem: null
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; maxHeightRatio: 0.72 }
    }
    Component {
        id: alertSheet
        AlertSettingsSheet {
            item: phone.sheetItem
            saveAction: (enabled, type, value) => phone.page.saveAlert(phone.items, phone.sheetItem, enabled, type,
                                                                       value).then(error => {
                if (error !== "")
                    SnackBar.showErrorSnackBar(phone, error)
                return error
            })
        }
    }

    function showOptions(item) {
        if (!item)
            return
        phone.sheetItem = item
        sheetHost.createObject(phone).presentWith(optionsSheet)
    }
    Component {
        id: optionsSheet
        Column {
            id: options
            objectName: "watchlistOptions"
            property var dialog: null
            width: parent ? parent.width : 360
            padding: 16
            spacing: 4
            AppText { text: phone.sheetItem ? phone.sheetItem.symbol : ""; textFormat: Text.PlainText; style: AppTextStyle.text16Bold }
            Repeater {
                model: [
                    { name: "optionDetails", label: "View Stock Details" },
                    { name: "optionAlert", label: "Alert Settings" },
                    { name: "optionRemove", label: "Remove from Watchlist" }
                ]
                ItemDelegate {
                    required property var modelData
                    objectName: modelData.name
                    width: 320
                    text: modelData.label
                    palette.text: modelData.name === "optionRemove" ? AppColors.danger : AppColors.textPrimary
                    onClicked: {
                        const item = phone.sheetItem
                        options.dialog.closeWith(undefined)
                        if (modelData.name === "optionDetails") {
                            phone.page.lightImpact()
                            phone.page.openStock(item.symbol)
                        } else if (modelData.name === "optionAlert") {
                            phone.showAlertSettings(item)
                        } else {
                            phone.items.removeItem(item.watchlistId, item.symbol)
                            SnackBar.showSnackBar(phone, item.symbol + " removed from watchlist")
                        }
                    }
                }
            }
        }
    }

    Component {
        id: loadingBody
        Item {
            // Off the moment the rows are in: the body fades out under them.
            BusyIndicator {
                objectName: "watchlistLoading"
                anchors.centerIn: parent
                running: phone.state_ === "loading"
                visible: running
                palette.dark: AppColors.brandGreen
            }
            WatchlistSwitcher { anchors.bottom: parent.bottom; width: parent.width }
        }
    }
    Component {
        id: errorBody
        Item {
            Column {
                objectName: "watchlistError"
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 8
                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Error loading watchlist"; style: AppTextStyle.text16SemiBold }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: phone.items ? phone.items.error : ""
                    style: AppTextStyle.text13Regular.textSecondary
                }
                AppButton { objectName: "watchlistRetry"; anchors.horizontalCenter: parent.horizontalCenter; label: "Retry"; onClicked: phone.items.refresh() }
            }
            WatchlistSwitcher { anchors.bottom: parent.bottom; width: parent.width }
        }
    }
    Component {
        id: emptyBody
        Item {
            Column {
                objectName: "watchlistEmpty"
                anchors.centerIn: parent
                spacing: 8
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "eye"; size: 56; color: AppColors.textSecondary }
                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Your watchlist is empty"; style: AppTextStyle.text16SemiBold }
                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Add stocks to keep track of their performance"; style: AppTextStyle.text13Regular.textSecondary }
                AppButton { objectName: "watchlistAddStocks"; anchors.horizontalCenter: parent.horizontalCenter; label: "Add Stocks"; icon: "plus"; onClicked: phone.addStock() }
            }
            WatchlistSwitcher { anchors.bottom: parent.bottom; width: parent.width }
        }
    }
    Component {
        id: tableBody
        Item {
            BusyIndicator {
                objectName: "watchlistReloading"
                anchors.centerIn: parent
                running: phone.reloading
                visible: running
                palette.dark: AppColors.brandGreen
            }
            Item {
                id: sortBar
                opacity: phone.reloading ? 0 : 1
                width: parent.width
                height: 36
                AppText { x: 12; anchors.verticalCenter: parent.verticalCenter; text: "Tap column header to sort"; style: AppTextStyle.text12Regular.textSecondary }
                Rectangle {
                    objectName: "clearSort"
                    visible: phone.table && phone.table.sortColumn !== "none"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: clearRow.implicitWidth + 16
                    height: 24
                    radius: 12
                    color: AppColors.container
                    Row {
                        id: clearRow
                        anchors.centerIn: parent
                        spacing: 4
                        AppIcon { name: "x"; size: 12; color: AppColors.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                        AppText { text: "Clear Sort"; style: AppTextStyle.text11Medium.textSecondary }
                    }
                    MouseArea { anchors.fill: parent; onClicked: { phone.page.selectionClick(); phone.table.clearSort() } }
                }
            }
            // Cells placed by index: the widths follow the page's.
            Item {
                id: header
                anchors.top: sortBar.bottom
                width: parent.width
                opacity: phone.reloading ? 0 : 1
                height: 32
                Repeater {
                    model: phone.columns
                    Rectangle {
                        id: headerCell
                        required property var modelData
                        required property int index
                        x: index * width
                        readonly property bool sorted: phone.table && phone.table.sortColumn === modelData.key
                        objectName: "header_" + modelData.key
                        width: (header.width - 36) / 6
                        height: header.height
                        radius: 6
                        color: sorted ? Qt.rgba(0, 0.62, 0.45, 0.12) : "transparent"
                        AppText {
                            anchors.centerIn: parent
                            text: headerCell.modelData.label + (headerCell.sorted ? (phone.table.ascending ? " \u2191" : " \u2193") : "")
                            color: headerCell.sorted ? AppColors.brandGreen : AppColors.textSecondary
                            style: AppTextStyle.text11SemiBold
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: { phone.page.selectionClick(); phone.table.sortBy(headerCell.modelData.key) }
                        }
                    }
                }
                AppIcon { x: header.width - 36 + (36 - size) / 2; y: (header.height - size) / 2; name: "bell"; size: 14; color: AppColors.textSecondary }
            }
            ListView {
                id: rows
                objectName: "watchlistRows"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.top: header.bottom
                anchors.bottom: switcher.top
                width: parent.width
                opacity: phone.reloading ? 0 : 1
                clip: true
                // The last rows scroll clear of the floating Add button, which
                // stands partly over the switcher below the rows.
                bottomMargin: Math.max(0, phone.floatingClearance - switcher.height)
                boundsBehavior: Flickable.DragOverBounds
                model: phone.table ? phone.table.rows : null
                onContentYChanged: if (contentY < -80 && !refreshing) {
                    refreshing = true
                    phone.pullToRefresh(() => rows.refreshing = false)
                }
                property bool refreshing: false
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string symbol
                    required property double ltp
                    required property double high
                    required property double low
                    required property double change
                    required property double changePercent
                    required property bool alertEnabled
                    readonly property color moveColor: change >= 0 ? AppColors.gain : AppColors.loss
                    objectName: "row_" + symbol
                    width: rows.width
                    height: DesignMetrics.w(44)
                    color: index % 2 === 0 ? AppColors.background : AppColors.surface
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { phone.page.lightImpact(); phone.page.openStock(row.symbol) }
                        onPressAndHold: phone.showOptions(phone.itemOf(row.symbol))
                    }
                    Item {
                        anchors.fill: parent
                        // One cell per column, each bound to its own value: a
                        // repeater over an array of the values would make all
                        // six anew on every live price.
                        component Cell: AppText {
                            required property int column
                            x: column * width
                            width: (row.width - 36) / 6
                            height: row.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: column === 0 ? AppColors.brandGreen : column >= 4 ? row.moveColor : AppColors.textPrimary
                            style: column === 0 ? AppTextStyle.text12SemiBold : AppTextStyle.text12Regular.tabular
                        }
                        Cell { column: 0; text: row.symbol }
                        Cell { column: 1; text: DeskFormat.price(row.ltp) }
                        Cell { column: 2; text: DeskFormat.price(row.high) }
                        Cell { column: 3; text: DeskFormat.price(row.low) }
                        Cell { column: 4; text: DeskFormat.signedNumber(row.change) }
                        Cell { column: 5; text: DeskFormat.percent(row.changePercent) }
                        AbstractButton {
                            objectName: "bell_" + row.symbol
                            x: row.width - 36
                            width: 36
                            height: row.height
                            onClicked: {
                                const item = phone.itemOf(row.symbol)
                                if (item)
                                    phone.showAlertSettings(item)
                            }
                            contentItem: Item {
                                AppIcon {
                                    anchors.centerIn: parent
                                    name: row.alertEnabled ? "bell" : "bell-off"
                                    size: 16
                                    color: row.alertEnabled ? AppColors.brandGreen : AppColors.textSecondary
                                }
                            }
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.divider }
                }
            }
            WatchlistSwitcher { id: switcher; anchors.bottom: parent.bottom; width: parent.width }
        }
    }

    // The prices reload beside the items.
    function pullToRefresh(done) {
        phone.page.mediumImpact()
        if (stockWatch.value)
            stockWatch.value.refresh()
        phone.items.refresh().then(() => {
            done()
            phone.page.lightImpact()
        })
    }
}
