import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Market
import Tessaron.StockDetail

// One stock's bulk deals, 20 a page: the totals of the loaded deals, each
// deal's rate against the last traded price, and the next page asked for
// near the end of the table or while the loaded rows do not fill it.
Item {
    id: view
    objectName: "deskStockBulkDeals"

    property string symbol
    property double ltp: 0
    // The tab's view switch, shown first in the top row.
    property Component viewSwitch: null

    readonly property alias model: deals

    SymbolBulkTransactionsWatch { id: watch; symbol: view.symbol }
    DeskStockBulkDealsModel {
        id: deals
        notifier: watch.value
        ltp: view.ltp
        // A short table asks for the next page once it is drawn; the new
        // rows come back here until it scrolls or no page is left.
        onChanged: if (canFill) fillCheck.restart()
    }
    Timer {
        id: fillCheck
        interval: 0
        onTriggered: {
            const list = tableLoader.item ? tableLoader.item.list : null
            if (list && deals.canFill && list.contentHeight - list.height <= 0)
                deals.loadMore()
        }
    }

    DeskFigureStats { id: figures; of: deals.stats }

    Column {
        id: top
        width: parent.width
        spacing: 12
        Item {
            width: parent.width
            height: 32
            Loader { anchors.verticalCenter: parent.verticalCenter; sourceComponent: view.viewSwitch }
            DeskIconButton {
                objectName: "deskBulkRefresh"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "refresh-cw"
                boxSize: 30
                iconSize: 15
                tooltip: "Refresh"
                pressAction: deals.firstLoad ? null : () => deals.refresh()
            }
        }
        DeskStatsStrip {
            objectName: "deskBulkSummary"
            width: parent.width
            loading: deals.firstLoad
            figures: figures.stats
        }
        DeskResultsHeader {
            objectName: "deskBulkResults"
            width: parent.width
            title: deals.title
            actions: [ DeskInlineSpinner { visible: deals.loadingMore } ]
        }
    }

    DeskTradesFrame {
        objectName: "deskBulkFrame"
        y: top.height + 2
        width: parent.width
        height: parent.height - y
        Loader {
            id: tableLoader
            anchors.fill: parent
            sourceComponent: deals.firstLoad ? skeleton : deals.failed ? failure : table
        }
    }

    Component { id: skeleton; DeskTableSkeleton { columns: 7 } }
    Component { id: failure; Item { DeskError { anchors.centerIn: parent; retryAction: () => deals.refresh() } } }
    Component {
        id: table
        Item {
            readonly property ListView list: dealsTable.list
            DeskTable {
                id: dealsTable
                objectName: "deskBulkTable"
                width: parent.width
                height: parent.height - (more.visible ? more.height : 0)
                model: deals.rows
                rowHeight: 40
                horizontalPadding: 14
                columns: [dateColumn, buyerColumn, sellerColumn, sharesColumn, rateColumn, amountColumn, vsColumn]
                empty: Component { DeskEmpty { icon: "handshake"; title: "0 bulk deals" } }
            }
            Connections {
                target: dealsTable.list
                function onContentYChanged() {
                    const list = dealsTable.list
                    if (list.contentY >= list.contentHeight - list.height - 200)
                        deals.loadMore()
                }
            }
            DeskLoadingMoreBar {
                id: more
                anchors.bottom: parent.bottom
                width: parent.width
                visible: deals.loadingMore
            }
        }
    }

    DeskColumn {
        id: dateColumn
        label: "Date"; flex: 2; sortRole: "timeKey"
        cell: Component {
            DeskNum { required property var row; text: row.time; horizontalAlignment: Text.AlignLeft }
        }
    }
    DeskColumn {
        id: buyerColumn
        label: "Buyer"; flex: 1; numeric: true; sortRole: "buyerKey"
        cell: Component {
            Item {
                required property var row
                DeskBrokerTag {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    brokerId: parent.row.buyerId
                    name: parent.row.buyerName
                }
            }
        }
    }
    DeskColumn {
        id: sellerColumn
        label: "Seller"; flex: 1; numeric: true; sortRole: "sellerKey"
        cell: Component {
            Item {
                required property var row
                DeskBrokerTag {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    brokerId: parent.row.sellerId
                    name: parent.row.sellerName
                }
            }
        }
    }
    DeskColumn {
        id: sharesColumn
        label: "Shares"; flex: 1; numeric: true; sortRole: "quantity"
        cell: Component { DeskNum { required property var row; strong: true; text: DeskFormat.whole(row.quantity) } }
    }
    DeskColumn {
        id: rateColumn
        label: "Rate"; flex: 1; numeric: true; sortRole: "rate"
        cell: Component { DeskNum { required property var row; text: DeskFormat.price(row.rate) } }
    }
    DeskColumn {
        id: amountColumn
        label: "Amount"; flex: 1; numeric: true; sortRole: "amount"
        cell: Component { DeskNum { required property var row; text: DeskFormat.rupees(row.amount) } }
    }
    DeskColumn {
        id: vsColumn
        label: "Vs LTP"; flex: 1; numeric: true; sortRole: "vsLtp"
        tooltip: "Deal rate against LTP"
        cell: Component {
            DeskNum {
                required property var row
                objectName: "deskBulkVsLtp"
                text: row.vsLtpText
                strong: row.vsLtpTone !== "none"
                color: row.vsLtpTone === "up" ? DeskPalette.gain : row.vsLtpTone === "down" ? DeskPalette.loss
                     : row.vsLtpTone === "flat" ? DeskPalette.textSecondary : DeskPalette.textMuted
            }
        }
    }
}
