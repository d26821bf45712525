import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.StockDetail

// The stock's trading days in a sortable table, a further page asked for as
// the table nears its end. The rows, cursor and loading flags are the price
// history notifier's; the tab only draws them and asks for more.
Item {
    id: tab
    objectName: "deskStockHistoryTab"

    property string symbol
    readonly property PriceHistoryNotifier history: watch.value
    readonly property bool firstLoading: history === null || (history.loading && history.isEmpty)
    readonly property bool hasRows: history !== null && !history.isEmpty
    // Scrolling this close to the end asks for the next page.
    readonly property real loadMoreReach: 200

    PriceHistoryWatch { id: watch; symbol: tab.symbol }
    property bool made: false
    Component.onCompleted: made = true

    function nearEnd(list) {
        return list.contentHeight > list.height
            && list.contentY - list.originY >= list.contentHeight - list.height - tab.loadMoreReach
    }
    function refresh() {
        if (tab.history)
            tab.history.refresh()
    }

    DeskPanel {
        id: panel
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(1040, parent.width - 32)
        expand: true
        padding: 0
        title: "Price history"
        actions: [
            DeskIconButton {
                objectName: "historyRefresh"
                icon: "refresh-cw"
                tooltip: "Refresh"
                boxSize: 32
                iconSize: 17
                pressAction: () => tab.refresh()
            }
        ]

        Item {
            // Made only while it shows, and only once the tab is made: days
            // loaded already show at once, with no placeholder thrown away.
            Loader {
                objectName: "historySkeleton"
                x: 16
                y: 8
                width: parent.width - 32
                active: tab.made && tab.firstLoading
                sourceComponent: DeskSkeletonRows { count: 10 }
            }
            DeskError {
                objectName: "historyError"
                anchors.fill: parent
                visible: !tab.firstLoading && !tab.hasRows && tab.history.error !== ""
                retryAction: () => tab.refresh()
            }
            DeskEmpty {
                objectName: "historyEmpty"
                anchors.fill: parent
                visible: !tab.firstLoading && !tab.hasRows && tab.history.error === ""
                icon: "calendar"
                title: "No price history"
            }
            DeskTable {
                id: table
                objectName: "historyTable"
                anchors.top: parent.top
                anchors.bottom: loadingMore.visible ? loadingMore.top : parent.bottom
                width: parent.width
                visible: !tab.firstLoading && tab.hasRows
                model: tab.history ? tab.history.items : null
                rowHeight: 40
                horizontalPadding: 12
                rowBackground: DeskPalette.surface
                columns: [
                    DeskColumn {
                        label: "Date"
                        sortKey: row => row.date
                        cell: Component {
                            DeskCellText {
                                required property var row
                                text: DeskStockFormat.isoDay(row.date)
                                style: DeskText.body.weight(500)
                            }
                        }
                    },
                    DeskColumn {
                        label: "Open"; width: 92; numeric: true; sortKey: row => row.open
                        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.open); style: DeskText.numberSmall } }
                    },
                    DeskColumn {
                        label: "High"; width: 92; numeric: true; sortKey: row => row.high
                        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.high); style: DeskText.numberSmall } }
                    },
                    DeskColumn {
                        label: "Low"; width: 92; numeric: true; sortKey: row => row.low
                        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.low); style: DeskText.numberSmall } }
                    },
                    DeskColumn {
                        label: "Close"; width: 92; numeric: true; sortKey: row => row.close
                        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.price(row.close); style: DeskText.number } }
                    },
                    DeskColumn {
                        label: "Ch"; width: 80; numeric: true; sortKey: row => row.change
                        cell: Component { DeskChangeText { required property var row; value: row.change; percent: false; textStyle: DeskText.numberSmall } }
                    },
                    DeskColumn {
                        label: "Ch %"; width: 84; numeric: true; sortKey: row => row.changePercent
                        cell: Component { DeskChangePill { required property var row; value: row.changePercent; compact: true; showIcon: false } }
                    },
                    DeskColumn {
                        label: "Vol"; width: 100; numeric: true; sortKey: row => row.volume
                        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.whole(row.volume); style: DeskText.numberSmall } }
                    },
                    DeskColumn {
                        label: "Turnover"; width: 110; numeric: true; sortKey: row => row.turnover
                        cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.rupees(row.turnover); style: DeskText.numberSmall } }
                    },
                    DeskColumn {
                        label: "Trades"; width: 80; numeric: true; sortKey: row => row.transactions
                        cell: Component {
                            DeskCellText {
                                required property var row
                                labelName: "historyTrades"
                                horizontalAlignment: Text.AlignRight
                                text: row.transactions < 1 ? "-" : DeskFormat.whole(row.transactions)
                                style: DeskText.numberSmall
                            }
                        }
                    }
                ]
            }
            Connections {
                target: table.list
                function onContentYChanged() {
                    if (tab.history && tab.nearEnd(table.list))
                        tab.history.loadMore()
                }
            }
            DeskLoadingMoreBar {
                id: loadingMore
                objectName: "historyLoadingMore"
                anchors.bottom: parent.bottom
                width: parent.width
                visible: tab.hasRows && tab.history.loadingMore
                spinnerStroke: 1.6
            }
        }
    }
}
