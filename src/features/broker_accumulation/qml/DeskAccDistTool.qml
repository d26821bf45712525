import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerFlow
import Tessaron.BrokerAccumulation
import Tessaron.SmartMoney

// The desktop body of the accumulation/distribution screen: the owner's
// filter pane beside the brokers that accumulated (or distributed) a stock,
// one row per broker and stock, paging on near the end. A click selects a row
// and shows its stock's quick view with the broker's trade summary (in the
// inspector, or a dialog on narrower windows); a double click opens the
// stock; "Its stocks" the broker's own page.
DeskToolLayout {
    id: tool
    objectName: "deskAccDistTool"

    property bool distribution: false
    // AccDistTimeframe number.
    property int timeframe: 0
    property string symbol: ""
    // Gregorian "yyyy-MM-dd", or empty for the latest data.
    property string date: ""
    property string sector: ""
    property alias filterPane: tool.side
    property string dateRange: ""
    // Given a broker id.
    property var brokerAction: null

    signal symbolTapped(string symbol)

    property string selectedKey
    readonly property alias deskState: data_

    readonly property bool wide: width >= 1180
    readonly property color tint: distribution ? DeskPalette.loss : DeskPalette.gain
    readonly property string noun: distribution ? "brokers distributing" : "brokers accumulating"
    readonly property bool hasRows: data_.success && data_.count > 0
    readonly property int selectedIndex: {
        if (!hasRows)
            return -1
        data_.count // follows new rows
        for (let i = 0; i < data_.rows.count; ++i)
            if (keyOf(data_.rows.get(i)) === selectedKey)
                return i
        return 0
    }
    readonly property var selectedEntry: selectedIndex >= 0 ? data_.rows.get(selectedIndex) : null

    function keyOf(entry) {
        return entry.symbol + "|" + entry.brokerId
    }
    function displayName(entry) {
        const name = entry.brokerName.trim()
        return name !== "" ? BrokerFlowKit.shortName(name) : "Broker " + entry.brokerId
    }
    function openBroker(brokerId) {
        if (typeof brokerAction === "function" && brokerId !== "")
            brokerAction(brokerId)
    }
    function rowTapped(entry) {
        const key = keyOf(entry)
        if (clicks.tap(key)) {
            tool.symbolTapped(entry.symbol)
            return
        }
        selectedKey = key
        if (!wide)
            openDialog(entry)
    }
    function openDialog(entry) {
        const holder = dialogHolder.createObject(tool, {entry: entry})
        return DeskDialogs.showDeskSheetDialog(tool, holder.body, {maxWidth: 420, heightFactor: 0.9, fixedHeight: true})
            .then(result => {
                holder.destroy()
                if (result === "broker" && tool.visible)
                    tool.openBroker(entry.brokerId)
            })
    }

    AccDistDeskState {
        id: data_
        distributors: tool.distribution
        timeframe: tool.timeframe
        symbol: tool.symbol
        date: tool.date
        sector: tool.sector
        onRefetched: tool.selectedKey = ""
    }
    DeskRowClicks { id: clicks }

    bodyPadding: 16
    title: "Accumulation Distribution"
    icon: SmSvgToolIcon { svg: "/qt/qml/Tessaron/BrokerAccumulation/assets/images/icons/accumulation_distrubution.svg" }
    trailing: DeskBrokerFreshness { dataDate: tool.dateRange }
    actions: [
        DeskIconButton { objectName: "accDistRefresh"; icon: "refresh-cw"; tooltip: "Refresh"; pressAction: () => data_.fetch() }
    ]
    inspector: data_.failed ? null : inspectorComponent

    body: Item {
        id: bodyItem
        readonly property real x0: width - 24

        DeskResultsHeader {
            id: results
            objectName: "accDistResults"
            width: parent.width
            title: tool.hasRows ? DeskFormat.whole(data_.count) + (data_.hasMore ? "+" : "") + " " + tool.noun
                   : data_.success ? "0 " + tool.noun
                   : data_.failed ? "" : "Loading"
        }
        DeskTableSurface {
            objectName: "accDistSurface"
            anchors.top: results.bottom
            width: parent.width
            height: parent.height - y
            footer: tool.hasRows && (data_.hasMore || data_.loadingMore) ? footerRow : null
            Item {
                DeskSkeletonRows { objectName: "accDistLoading"; visible: data_.loading; width: parent.width; count: 9 }
                DeskError {
                    objectName: "accDistError"
                    anchors.centerIn: parent
                    visible: data_.failed
                    retryAction: () => data_.fetch()
                }
                DeskEmpty {
                    objectName: "accDistEmpty"
                    anchors.centerIn: parent
                    visible: data_.success && data_.count === 0
                    icon: tool.date !== "" ? "calendar-x" : "users"
                    title: tool.date !== "" ? "No trading on this date" : "0 " + tool.noun
                }
                DeskTable {
                    id: table
                    objectName: "accDistTable"
                    anchors.fill: parent
                    visible: tool.hasRows
                    model: data_.rows
                    rowHeight: 40
                    isSelected: row => tool.selectedEntry !== null && tool.keyOf(row) === tool.selectedKey
                    rowTap: row => tool.rowTapped(row)
                    columns: [stockColumn, brokerColumn, qtyColumn, amountColumn].concat(
                        bodyItem.x0 >= 502 ? [percentColumn] : [], bodyItem.x0 >= 586 ? [averageColumn] : [],
                        bodyItem.x0 >= 754 ? [buyQtyColumn] : [], bodyItem.x0 >= 946 ? [buyAmtColumn] : [],
                        bodyItem.x0 >= 754 ? [sellQtyColumn] : [], bodyItem.x0 >= 946 ? [sellAmtColumn] : [])
                }
                Connections {
                    target: table.list
                    function onContentYChanged() {
                        const list = table.list
                        if (list.contentHeight > 0)
                            data_.scrolled(list.contentHeight - list.height - (list.contentY - list.originY))
                    }
                }
            }
        }
        Item {
            id: footerRow
            objectName: "accDistFooter"
            anchors.fill: parent
            Row {
                anchors.centerIn: parent
                spacing: 8
                visible: data_.loadingMore
                BusyIndicator { width: 16; height: 16; running: parent.visible; palette.dark: DeskPalette.brandGreen }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Loading more"; style: DeskText.caption }
            }
            DeskButton {
                objectName: "accDistLoadMore"
                anchors.centerIn: parent
                visible: !data_.loadingMore
                compact: true
                icon: "chevron-down"
                label: "Load more"
                pressAction: () => data_.loadMore()
            }
        }

        DeskColumn {
            id: stockColumn
            label: "Stock"
            width: 84
            sortRole: "symbol"
            cell: Component {
                DeskCellText { required property var row; text: row.symbol; style: DeskText.title }
            }
        }
        DeskColumn {
            id: brokerColumn
            label: "Broker"
            flex: 3
            sortKey: row => parseInt(row.brokerId, 10) || 0
            cell: Component {
                Item {
                    id: brokerCell
                    required property var row
                    DeskBrokerNumberChip { id: chip; anchors.verticalCenter: parent.verticalCenter; number: brokerCell.row.brokerId }
                    AppText {
                        objectName: "accDistBrokerName"
                        anchors.left: chip.visible ? chip.right : parent.left
                        anchors.leftMargin: chip.visible ? 8 : 0
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: tool.displayName(brokerCell.row)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: DeskText.label.color(DeskPalette.text)
                        HoverHandler { id: nameHover }
                        ToolTip.text: brokerCell.row.brokerName.trim() !== "" ? brokerCell.row.brokerName : tool.displayName(brokerCell.row)
                        ToolTip.delay: 500
                        ToolTip.visible: nameHover.hovered
                    }
                }
            }
        }
        DeskColumn {
            id: qtyColumn
            label: tool.distribution ? "Dist. qty" : "Acc. qty"
            width: 92
            numeric: true
            sortKey: row => Math.abs(row.buyQty - row.sellQty)
            cell: Component {
                DeskCellText {
                    required property var row
                    horizontalAlignment: Text.AlignRight
                    text: DeskFormat.whole((tool.distribution ? -1 : 1) * Math.abs(row.buyQty - row.sellQty))
                    style: DeskText.number.color(tool.tint)
                }
            }
        }
        DeskColumn {
            id: amountColumn
            label: tool.distribution ? "Dist. amount" : "Acc. amount"
            width: 104
            numeric: true
            sortKey: row => Math.abs(row.buyAmt - row.sellAmt)
            cell: Component {
                DeskCellText {
                    required property var row
                    horizontalAlignment: Text.AlignRight
                    text: DeskFormat.rupees((tool.distribution ? -1 : 1) * Math.abs(row.buyAmt - row.sellAmt))
                    style: DeskText.number.color(tool.tint)
                }
            }
        }
        DeskColumn {
            id: percentColumn
            label: tool.distribution ? "Dist. %" : "Acc. %"
            width: 72
            numeric: true
            tooltip: tool.distribution ? "Share of the sold units not bought back" : "Share of the bought units still held"
            sortKey: row => tool.distribution ? row.distPercent : row.accPercent
            cell: Component {
                DeskCellText {
                    required property var row
                    objectName: "accDistPercent"
                    horizontalAlignment: Text.AlignRight
                    text: DeskFormat.percent(tool.distribution ? row.distPercent : row.accPercent, 2, false)
                    style: DeskText.number
                }
            }
        }
        DeskColumn {
            id: averageColumn
            label: tool.distribution ? "Avg sell" : "Avg buy"
            width: 84
            numeric: true
            sortKey: row => tool.distribution ? (row.sellQty < 1 ? 0 : row.sellAmt / row.sellQty)
                                              : (row.buyQty < 1 ? 0 : row.buyAmt / row.buyQty)
            cell: Component {
                DeskCellText {
                    required property var row
                    objectName: "accDistAverage"
                    horizontalAlignment: Text.AlignRight
                    text: DeskFormat.price(tool.distribution ? (row.sellQty < 1 ? 0 : row.sellAmt / row.sellQty)
                                                             : (row.buyQty < 1 ? 0 : row.buyAmt / row.buyQty))
                    style: DeskText.numberSmall
                }
            }
        }
        DeskColumn {
            id: buyQtyColumn
            label: "Buy qty"
            width: 84
            numeric: true
            sortRole: "buyQty"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.whole(row.buyQty); style: DeskText.numberSmall } }
        }
        DeskColumn {
            id: buyAmtColumn
            label: "Buy amt"
            width: 96
            numeric: true
            sortRole: "buyAmt"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.rupees(row.buyAmt); style: DeskText.numberSmall } }
        }
        DeskColumn {
            id: sellQtyColumn
            label: "Sell qty"
            width: 84
            numeric: true
            sortRole: "sellQty"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.whole(row.sellQty); style: DeskText.numberSmall } }
        }
        DeskColumn {
            id: sellAmtColumn
            label: "Sell amt"
            width: 96
            numeric: true
            sortRole: "sellAmt"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.rupees(row.sellAmt); style: DeskText.numberSmall } }
        }
    }

    Component {
        id: inspectorComponent
        Item {
            Loader {
                anchors.fill: parent
                sourceComponent: tool.selectedEntry !== null ? preview : data_.success ? nothingSelected : null
            }
        }
    }
    Component {
        id: nothingSelected
        DeskEmpty { objectName: "accDistNothingSelected"; compact: true; icon: "mouse-pointer-click"; title: "Nothing selected" }
    }
    Component {
        id: preview
        Preview {
            objectName: "accdist-" + (tool.selectedEntry ? tool.selectedEntry.symbol : "")
            entry: tool.selectedEntry
            brokerAction: () => tool.openBroker(tool.selectedEntry.brokerId)
        }
    }

    // An entry's stock with the broker's part in it.
    component Preview: DeskStockQuickView {
        id: view
        property var entry: null
        property var brokerAction: null
        symbol: entry ? entry.symbol : ""
        extraSectionTitle: "Broker"
        extraSection: Component {
            Column {
                spacing: 14
                Item {
                    width: parent.width
                    height: Math.max(names.implicitHeight, itsStocks.implicitHeight)
                    Column {
                        id: names
                        anchors.left: parent.left
                        anchors.right: itsStocks.left
                        anchors.rightMargin: 8
                        spacing: 2
                        AppText {
                            objectName: "accDistBreakdownName"
                            width: parent.width
                            text: view.entry ? tool.displayName(view.entry) : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            style: DeskText.title
                        }
                        AppText {
                            width: parent.width
                            text: view.entry ? "Broker " + view.entry.brokerId : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            style: DeskText.caption
                        }
                    }
                    DeskLinkButton {
                        id: itsStocks
                        objectName: "accDistItsStocks"
                        anchors.right: parent.right
                        label: "Its stocks"
                        icon: "arrow-right"
                        clickAction: () => { if (typeof view.brokerAction === "function") view.brokerAction() }
                    }
                }
                DeskTradeSummary { width: parent.width; entry: view.entry }
            }
        }
    }

    Component {
        id: dialogHolder
        QtObject {
            id: holder
            property var entry
            property Component body: Component {
                Preview {
                    id: dialogPreview
                    property var dialog: null
                    entry: holder.entry
                    closeAction: () => dialogPreview.dialog.closeWith(undefined)
                    brokerAction: () => dialogPreview.dialog.closeWith("broker")
                }
            }
        }
    }
}
