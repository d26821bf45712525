import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Kit
import Tessaron.MarketInfo
import Tessaron.Routing
import Tessaron.ScannerKit

// Every trade of a trading day, a server page at a time, with broker and
// Nepali-date filters, the server's sort, the day's totals and the pager.
DeskToolLayout {
    id: desk
    objectName: "deskFloorSheetPage"

    property var openLocation: location => {}

    property string selectedKey: ""
    readonly property bool quickView: width >= 1180 && width - 670 >= 680
    readonly property Item market: table.item && table.item.market ? table.item.market : null
    // The selected trade when shown; with the quick view the page's first.
    readonly property var currentRow: {
        if (!market || sheet.rows.count < 0)
            return null
        const rows = market.table.rows
        if (selectedKey !== "") {
            const at = market.positionOf(selectedKey)
            if (at >= 0)
                return rows.rowAt(at)
        }
        return quickView && rows.count > 0 ? rows.rowAt(0) : null
    }

    DeskFloorSheetModel { id: sheet }
    Binding { target: sheet; property: "tableWidth"; value: table.width; delayed: true }
    DeskStockPreview { id: preview; host: desk }

    function pickDate() {
        const today = AppPickers.nepaliToday()
        return AppPickers.showNepaliDatePicker(desk, "2070-01-01", sheet.pendingDay || today, today).then(day => {
            if (day !== undefined)
                sheet.pendingDay = day
        })
    }

    title: "Floor Sheet"
    icon: DeskToolIcon { icon: "receipt-text" }
    trailing: sheet.appliedDate !== "" ? dayChip : liveChip
    actions: [
        DeskIconButton {
            objectName: "deskFloorRefresh"
            icon: "refresh-cw"
            iconSize: 17
            tooltip: "Refresh"
            pressAction: () => sheet.reset()
        }
    ]
    side: [
        DeskPaneSection {
            objectName: "deskFloorFilters"
            title: "Filters"
            Column {
                width: parent.width
                spacing: 4
                AppText { text: "Buyer broker"; style: DeskText.caption }
                DeskFormField {
                    objectName: "deskFloorBuyer" + sheet.resetGeneration
                    width: parent.width
                    numeric: true
                    hint: "Any"
                    accessibleName: "Buyer broker"
                    text: sheet.buyerText
                    errorText: sheet.buyerError
                    changeAction: t => sheet.buyerText = t
                }
                Item { width: 1; height: 6 }
                AppText { text: "Seller broker"; style: DeskText.caption }
                DeskFormField {
                    objectName: "deskFloorSeller" + sheet.resetGeneration
                    width: parent.width
                    numeric: true
                    hint: "Any"
                    accessibleName: "Seller broker"
                    text: sheet.sellerText
                    errorText: sheet.sellerError
                    changeAction: t => sheet.sellerText = t
                }
                Item { width: 1; height: 6 }
                AppText { text: "Date"; style: DeskText.caption }
                DeskHover {
                    objectName: "deskFloorDate"
                    width: parent.width
                    height: 32
                    radius: 7
                    color: DeskPalette.surfaceAlt
                    tapAction: () => desk.pickDate()
                    accessibleName: "Date: " + (sheet.pendingDay === "" ? "Latest" : sheet.pendingDayLabel)
                    Item {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 6
                        AppIcon {
                            id: calendarIcon
                            anchors.verticalCenter: parent.verticalCenter
                            name: "calendar"
                            size: 14
                            color: DeskPalette.textSecondary
                        }
                        AppText {
                            objectName: "deskFloorDateLabel"
                            anchors.left: calendarIcon.right
                            anchors.leftMargin: 8
                            anchors.right: dateTrailing.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: sheet.pendingDay === "" ? "Latest" : sheet.pendingDayLabel
                            style: sheet.pendingDay === "" ? DeskText.bodyMuted : DeskText.body
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Item {
                            id: dateTrailing
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            DeskIconButton {
                                anchors.centerIn: parent
                                visible: sheet.pendingDay !== ""
                                icon: "x"
                                boxSize: 22
                                iconSize: 13
                                tooltip: "Clear"
                                pressAction: () => sheet.pendingDay = ""
                            }
                            AppIcon {
                                anchors.centerIn: parent
                                visible: sheet.pendingDay === ""
                                name: "chevron-down"
                                size: 13
                                color: DeskPalette.textMuted
                            }
                        }
                    }
                }
            }
        },
        DeskPaneSection {
            objectName: "deskFloorTotals"
            title: "Totals"
            Column {
                width: parent.width
                spacing: 10
                Repeater {
                    model: sheet.hasSummary ? 0 : 3
                    DeskSkeleton { width: parent.width; height: 14; radius: 6 }
                }
                Rectangle {
                    visible: sheet.hasSummary
                    width: parent.width
                    height: 3 * 34
                    radius: 10
                    color: DeskPalette.surfaceAlt
                    Column {
                        width: parent.width
                        Repeater {
                            model: [
                                { label: "Trades", value: sheet.trades },
                                { label: "Shares", value: sheet.shares },
                                { label: "Amount", value: sheet.amount }
                            ]
                            Item {
                                required property var modelData
                                required property int index
                                width: parent.width
                                height: 34
                                AppText {
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.label
                                    style: DeskText.bodyMuted
                                }
                                AppText {
                                    objectName: "deskFloorTotal" + modelData.label
                                    anchors.right: parent.right
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.value
                                    style: DeskText.number
                                }
                                Rectangle {
                                    visible: index < 2
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    height: 1
                                    color: DeskPalette.hairline
                                }
                            }
                        }
                    }
                }
            }
        }
    ]
    sideFooter: DeskFilterFooter {
        resetAction: () => sheet.reset()
        applyAction: () => sheet.apply()
        changed: sheet.canApply
    }
    body: Item {
        DeskResultsHeader {
            id: results
            objectName: "deskFloorResults"
            x: 20
            y: 16
            width: parent.width - 40
            title: sheet.title
            caption: sheet.caption
            actions: [
                BusyIndicator {
                    visible: sheet.loading && sheet.rows.count > 0
                    running: visible
                    width: 14
                    height: 14
                },
                Rectangle {
                    objectName: "deskFloorPager"
                    width: pager.implicitWidth
                    height: 28
                    radius: 7
                    color: DeskPalette.surfaceAlt
                    Row {
                        id: pager
                        DeskIconButton {
                            objectName: "deskFloorPrevious"
                            icon: "chevron-left"
                            boxSize: 28
                            iconSize: 15
                            tooltip: "Previous page"
                            opacity: sheet.canPrevious ? 1 : 0.5
                            pressAction: sheet.canPrevious ? () => sheet.previousPage() : null
                        }
                        AppText {
                            objectName: "deskFloorPageText"
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 4
                            rightPadding: 4
                            text: sheet.pageText
                            style: DeskText.numberSmall
                        }
                        DeskIconButton {
                            objectName: "deskFloorNext"
                            icon: "chevron-right"
                            boxSize: 28
                            iconSize: 15
                            tooltip: "Next page"
                            opacity: sheet.canNext ? 1 : 0.5
                            pressAction: sheet.canNext ? () => sheet.nextPage() : null
                        }
                    }
                }
            ]
        }
        Loader {
            id: table
            x: 20
            y: results.y + results.height + 8
            width: parent.width - 40
            height: parent.height - y - 20
            sourceComponent: sheet.rows.count === 0 && sheet.loading ? loadingView
                             : sheet.rows.count === 0 && sheet.failed ? failedView : tableView
        }
    }
    inspector: quickView && currentRow ? inspectorPane : null

    DeskMarketFreshness { id: liveChip }
    DeskFreshness { id: dayChip; live: false; asOf: DeskFormat.dataDate(sheet.appliedDate) }
    Component {
        id: inspectorPane
        DeskStockQuickView { symbol: desk.currentRow ? desk.currentRow.symbol : "" }
    }
    Component { id: loadingView; DeskTableLoading { } }
    Component {
        id: failedView
        DeskTableFrame { DeskError { anchors.centerIn: parent; retryAction: () => sheet.reset() } }
    }
    Component {
        id: tableView
        DeskTableFrame {
            readonly property alias market: market
            DeskMarketTable {
                id: market
                objectName: "deskFloorTable"
                accessibleName: sheet.title
                anchors.fill: parent
                model: sheet.rows
                symbolRole: "key"
                columns: {
                    void sheet.scale
                    // A phone-wide table keeps who traded and at what rate; a
                    // row's preview has the rest.
                    const fixed = width - 2 * inset - 110
                    if (fixed < 308)
                        return [stockColumn, buyerColumn, sellerColumn, rateColumn]
                    if (fixed < 472)
                        return [stockColumn, buyerColumn, sellerColumn, sharesColumn, rateColumn]
                    const all = [numberColumn, stockColumn, buyerColumn, sellerColumn, sharesColumn, rateColumn,
                                 amountColumn]
                    if (sheet.timeShown)
                        all.push(timeColumn)
                    return all
                }
                rowHeight: 40
                inset: 14
                selected: desk.currentRow ? desk.currentRow.key : ""
                // The sheet counts columns in the whole table's order.
                sortAction: column => sheet.tapColumn(desk.allColumns.indexOf(market.columns[column]))
                shownSort: {
                    const at = sheet.sortIndex >= 0 ? Array.from(market.columns).indexOf(desk.allColumns[sheet.sortIndex]) : -1
                    return at >= 0 ? { column: at, ascending: sheet.sortAscending } : null
                }
                selectAction: row => desk.selectedKey = row.key
                openAction: row => desk.openLocation(RouteLocations.stockDetail(row.symbol))
                previewAction: desk.quickView ? null : row => preview.open(row.symbol)
                empty: Component { DeskEmpty { icon: "receipt-text"; title: "No trades" } }
            }
        }
    }

    readonly property var allColumns: [numberColumn, stockColumn, buyerColumn, sellerColumn, sharesColumn, rateColumn,
                                       amountColumn, timeColumn]
    DeskColumn {
        id: numberColumn
        label: "#"; width: 52
        cell: Component { DeskRank { required property var row; rank: row.number } }
    }
    DeskColumn {
        id: stockColumn
        label: "Stock"; flex: 1; sortRole: "symbol"
        cell: Component {
            DeskSymbolCell { required property var row; symbol: row.symbol; tooltip: row.companyName }
        }
    }
    DeskColumn {
        id: buyerColumn
        label: "Buyer"; width: 68 * sheet.scale; numeric: true; sortRole: "buyerId"
        cell: Component { DeskFloorBroker { required property var row; brokerId: row.buyerId; name: row.buyerName } }
    }
    DeskColumn {
        id: sellerColumn
        label: "Seller"; width: 68 * sheet.scale; numeric: true; sortRole: "sellerId"
        cell: Component { DeskFloorBroker { required property var row; brokerId: row.sellerId; name: row.sellerName } }
    }
    DeskColumn {
        id: sharesColumn
        label: "Shares"; width: 84 * sheet.scale; numeric: true; sortRole: "quantity"
        cell: Component { DeskNum { required property var row; text: DeskFormat.whole(row.quantity) } }
    }
    DeskColumn {
        id: rateColumn
        label: "Rate"; width: 88 * sheet.scale; numeric: true; sortRole: "rate"
        cell: Component { DeskNum { required property var row; strong: true; text: DeskFormat.price(row.rate) } }
    }
    DeskColumn {
        id: amountColumn
        label: "Amount"; width: 112 * sheet.scale; numeric: true; sortRole: "amount"
        cell: Component { DeskNum { required property var row; text: DeskFormat.price(row.amount) } }
    }
    DeskColumn {
        id: timeColumn
        label: "Time"; width: 96 * sheet.scale; numeric: true
        cell: Component { DeskNum { required property var row; text: row.time !== "" ? row.time : "-" } }
    }
}
