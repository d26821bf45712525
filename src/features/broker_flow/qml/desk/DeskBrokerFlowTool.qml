import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.BrokerFlow

// The desktop body of Broker Activity (one stock's brokers) and Broker Focus
// (one broker's stocks): the page's controls beside a ranked table of the
// shown list, and on wide windows an inspector with the selected row's trade
// summary; narrower, a click opens the same in a dialog. Everything shown
// and every action comes from the page; the tool keeps only the selection
// and the last click.
//   DeskBrokerFlowTool { title: "Broker Activity"; subject: BrokerFlows.Broker; flow: BrokerFlows.Buy
//                        rows: notifier.topBuyStocks; subjectName: "NABIL"; side: [ ... ] }
DeskToolLayout {
    id: tool
    objectName: "deskBrokerFlowTool"

    property string dataDate
    property int subject: BrokerFlows.Broker
    property int flow: BrokerFlows.Buy
    // A list model of BrokerStockEntry, already ranked.
    property var rows: null
    property bool loading: false
    // Not empty: the load failed.
    property string error
    property var refreshAction: null
    property string subjectName
    property string countLabel
    property string emptyText
    // Shown instead of everything while nothing is picked.
    property Component placeholder: null
    property var asOf: null
    property string timeframeLabel
    // entry => the row's action label, "" for none.
    property var actionLabelOf: null
    property var action: null

    // The selected row's key; kept across reloads.
    property string selectedKey

    readonly property bool brokerRows: subject === BrokerFlows.Broker
    readonly property bool wide: width >= 1180
    readonly property color flowColor: flow === BrokerFlows.Buy ? DeskPalette.gain
                                       : flow === BrokerFlows.Sell ? DeskPalette.loss : DeskPalette.blue
    readonly property string flowWord: flow === BrokerFlows.Buy ? "buy" : flow === BrokerFlows.Sell ? "sell" : "holding"

    // The rows as plain entries, read again on every change of the model.
    property var entries: []
    readonly property var shares: DeskBrokerKit.sharesOfList(entries, flow)
    readonly property var ranks: {
        const byKey = {}
        for (let i = 0; i < entries.length; ++i)
            byKey[keyOf(entries[i])] = i + 1
        return byKey
    }
    readonly property bool rowsShown: placeholder === null && !loading && error === "" && entries.length > 0
    readonly property int selectedIndex: {
        if (!rowsShown)
            return -1
        for (let i = 0; i < entries.length; ++i)
            if (keyOf(entries[i]) === selectedKey)
                return i
        return 0
    }
    readonly property var selectedEntry: selectedIndex >= 0 ? entries[selectedIndex] : null
    readonly property string selectedRowKey: selectedEntry ? keyOf(selectedEntry) : ""

    function keyOf(entry) {
        return brokerRows ? entry.sector + "|" + entry.symbol : entry.symbol
    }
    function titleOf(entry) {
        return brokerRows ? BrokerFlowKit.shortName(entry.symbol) : entry.symbol
    }
    function rankOf(entry) {
        return entry ? ranks[keyOf(entry)] ?? 0 : 0
    }
    function shareOf(entry) {
        const rank = rankOf(entry)
        return rank > 0 ? shares[rank - 1] ?? -1 : -1
    }
    function actionLabel(entry) {
        return typeof actionLabelOf === "function" ? actionLabelOf(entry) || "" : ""
    }
    function subtitleOf(entry) {
        const parts = []
        if (entry.sector !== "")
            parts.push("Broker " + entry.sector)
        if (subjectName !== "")
            parts.push(subjectName)
        return parts.join(" · ")
    }
    function plain(entry) {
        return {symbol: entry.symbol, qty: entry.qty, amount: entry.amount, avgRate: entry.avgRate,
                totalPercent: entry.totalPercent, sector: entry.sector, buyQty: entry.buyQty, sellQty: entry.sellQty,
                buyAmt: entry.buyAmt, sellAmt: entry.sellAmt}
    }
    function reread() {
        const list = []
        for (let i = 0; rows && i < rows.count; ++i)
            list.push(plain(rows.get(i)))
        entries = list
    }
    function runAction(entry) {
        if (actionLabel(entry) !== "" && typeof action === "function")
            action(entry)
    }
    function openStock(symbol) {
        if (router.value)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function rowTapped(entry) {
        const key = keyOf(entry)
        if (clicks.tap(key)) {
            if (brokerRows)
                runAction(entry)
            else
                openStock(entry.symbol)
            return
        }
        selectedKey = key
        if (!wide)
            openDialog(entry)
    }
    function openDialog(entry) {
        const holder = dialogHolder.createObject(tool, {entry: entry, rank: rankOf(entry)})
        const options = brokerRows ? {maxWidth: 500} : {maxWidth: 420, heightFactor: 0.9, fixedHeight: true}
        return DeskDialogs.showDeskSheetDialog(tool, holder.body, options).then(result => {
            holder.destroy()
            if (result === true && tool.visible)
                tool.runAction(entry)
        })
    }

    onRowsChanged: reread()
    Component.onCompleted: reread()
    Connections {
        target: tool.rows
        ignoreUnknownSignals: true
        function onModelReset() { tool.reread() }
        function onRowsInserted() { tool.reread() }
        function onRowsRemoved() { tool.reread() }
        function onRowsMoved() { tool.reread() }
        function onDataChanged() { tool.reread() }
    }

    DeskRowClicks { id: clicks }
    AppRouterWatch { id: router }

    bodyPadding: 16
    trailing: DeskBrokerFreshness { dataDate: tool.dataDate; dataTime: tool.asOf }
    actions: [
        DeskBrokerShareButton {
            objectName: "flowToolShare"
            visible: tool.rowsShown
            flow: tool.flow
            subject: tool.subject
            context: tool.subjectName
            rows: tool.rowsShown ? tool.entries : []
            dataTime: tool.asOf
            period: tool.timeframeLabel
        },
        DeskIconButton {
            objectName: "flowToolRefresh"
            icon: "refresh-cw"
            tooltip: "Refresh"
            pressAction: tool.placeholder === null ? tool.refreshAction : null
        }
    ]
    inspector: tool.error !== "" || tool.placeholder !== null ? null : inspectorComponent

    body: Item {
        id: bodyItem

        readonly property real x0: width - 24
        readonly property bool holding: tool.flow === BrokerFlows.Holding
        readonly property bool showShares: holding || x0 >= 560
        readonly property bool showSides: x0 >= (holding ? 858 : 754)

        DeskResultsHeader {
            id: results
            objectName: "flowToolResults"
            width: parent.width
            title: tool.placeholder !== null || tool.error !== "" ? "" : tool.loading ? "Loading" : tool.countLabel
        }
        DeskTableSurface {
            objectName: "flowToolSurface"
            anchors.top: results.bottom
            width: parent.width
            height: parent.height - y
            Item {
                Loader {
                    anchors.fill: parent
                    active: tool.placeholder !== null
                    sourceComponent: tool.placeholder
                }
                DeskSkeletonRows {
                    objectName: "flowToolLoading"
                    visible: tool.placeholder === null && tool.loading
                    y: 46
                    width: parent.width
                    count: 8
                }
                DeskEmpty {
                    objectName: "flowToolEmpty"
                    anchors.centerIn: parent
                    visible: tool.placeholder === null && !tool.loading && tool.error === "" && tool.entries.length === 0
                    icon: tool.brokerRows ? "users" : "briefcase"
                    title: tool.emptyText
                }
                DeskError {
                    objectName: "flowToolError"
                    anchors.centerIn: parent
                    visible: tool.placeholder === null && !tool.loading && tool.error !== ""
                    retryAction: tool.refreshAction
                }
                DeskTable {
                    id: table
                    objectName: "flowToolTable"
                    anchors.fill: parent
                    visible: tool.rowsShown
                    model: tool.rows
                    rowHeight: tool.brokerRows ? 40 : 44
                    horizontalPadding: 12
                    isSelected: row => tool.keyOf(row) === tool.selectedRowKey
                    rowTap: row => tool.rowTapped(tool.plain(row))
                    columns: [rankColumn, nameColumn].concat(bodyItem.showShares ? [sharesColumn] : [],
                        [amountColumn], bodyItem.holding ? [] : [keptColumn],
                        bodyItem.x0 >= 470 ? [shareColumn] : [], bodyItem.x0 >= 650 ? [averageColumn] : [],
                        bodyItem.showSides && tool.flow !== BrokerFlows.Buy ? [boughtColumn] : [],
                        bodyItem.showSides && tool.flow !== BrokerFlows.Sell ? [soldColumn] : [])
                }
            }
        }

        DeskColumn {
            id: rankColumn
            label: "#"
            width: 36
            sortKey: row => tool.rankOf(row)
            cell: Component {
                Item {
                    required property var row
                    DeskRankDot { anchors.verticalCenter: parent.verticalCenter; rank: tool.rankOf(parent.row); tint: tool.flowColor }
                }
            }
        }
        DeskColumn {
            id: nameColumn
            label: tool.brokerRows ? "Broker" : "Stock"
            flex: 4
            sortKey: row => tool.titleOf(row)
            cell: Component {
                Item {
                    id: nameCell
                    required property var row
                    Loader {
                        anchors.fill: parent
                        sourceComponent: tool.brokerRows ? brokerCell : stockCell
                    }
                    Component {
                        id: stockCell
                        DeskStockNameCell { symbol: nameCell.row.symbol }
                    }
                    Component {
                        id: brokerCell
                        Item {
                            DeskBrokerNumberChip {
                                id: chip
                                anchors.verticalCenter: parent.verticalCenter
                                number: nameCell.row.sector
                            }
                            AppText {
                                objectName: "flowBrokerName"
                                anchors.left: chip.visible ? chip.right : parent.left
                                anchors.leftMargin: chip.visible ? 8 : 0
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: BrokerFlowKit.shortName(nameCell.row.symbol)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                style: DeskText.title.size(13)
                                HoverHandler { id: nameHover }
                                ToolTip.text: nameCell.row.symbol
                                ToolTip.delay: 500
                                ToolTip.visible: nameHover.hovered
                            }
                        }
                    }
                }
            }
        }
        DeskColumn {
            id: sharesColumn
            label: bodyItem.holding ? "Kept" : "Shares"
            width: 88
            numeric: true
            sortRole: "qty"
            cell: Component {
                DeskCellText {
                    required property var row
                    horizontalAlignment: Text.AlignRight
                    text: DeskFormat.whole(row.qty)
                    style: DeskText.number.color(bodyItem.holding ? tool.flowColor : DeskPalette.text)
                }
            }
        }
        DeskColumn {
            id: amountColumn
            label: bodyItem.holding ? "Kept worth" : "Amount"
            width: 104
            numeric: true
            sortRole: "amount"
            cell: Component {
                DeskCellText {
                    required property var row
                    horizontalAlignment: Text.AlignRight
                    text: DeskFormat.rupees(row.amount)
                    style: DeskText.number.color(tool.flowColor)
                }
            }
        }
        DeskColumn {
            id: keptColumn
            label: "Kept"
            width: 88
            numeric: true
            tooltip: "Shares bought minus sold"
            sortKey: row => row.buyQty - row.sellQty
            cell: Component {
                DeskCellText {
                    required property var row
                    readonly property real kept: row.buyQty - row.sellQty
                    objectName: "flowKept"
                    horizontalAlignment: Text.AlignRight
                    text: (kept >= 1 ? "+" : "") + DeskFormat.whole(kept)
                    style: DeskText.number.color(kept === 0 ? DeskPalette.neutral : kept < 0 ? DeskPalette.loss : DeskPalette.gain)
                }
            }
        }
        DeskColumn {
            id: shareColumn
            label: tool.flow === BrokerFlows.Buy ? "Of buying" : tool.flow === BrokerFlows.Sell ? "Of selling" : "Of holding"
            width: 84
            numeric: true
            tooltip: "Its slice of the money on this list"
            sortKey: row => tool.shareOf(row)
            cell: Component {
                DeskCellText {
                    required property var row
                    readonly property int share: tool.shareOf(row)
                    objectName: "flowShare"
                    horizontalAlignment: Text.AlignRight
                    text: share >= 0 ? share + "%" : "-"
                    style: DeskText.numberSmall.color(DeskPalette.text)
                }
            }
        }
        DeskColumn {
            id: averageColumn
            label: "Avg price"
            width: 88
            numeric: true
            sortRole: "avgRate"
            cell: Component {
                DeskCellText {
                    required property var row
                    horizontalAlignment: Text.AlignRight
                    text: row.avgRate > 0 ? DeskFormat.price(row.avgRate) : "-"
                    style: DeskText.number
                }
            }
        }
        DeskColumn {
            id: boughtColumn
            label: "Bought"
            width: 104
            numeric: true
            sortRole: "buyAmt"
            cell: Component {
                SideCell { required property var row; qty: row.buyQty; amount: row.buyAmt }
            }
        }
        DeskColumn {
            id: soldColumn
            label: "Sold"
            width: 104
            numeric: true
            sortRole: "sellAmt"
            cell: Component {
                SideCell { required property var row; qty: row.sellQty; amount: row.sellAmt }
            }
        }
    }

    // The other side's money, its shares and average on hover.
    component SideCell: DeskCellText {
        id: side
        property real qty
        property real amount
        horizontalAlignment: Text.AlignRight
        text: qty < 1 ? "-" : DeskFormat.rupees(amount)
        style: DeskText.numberSmall
        HoverHandler { id: sideHover; enabled: side.qty >= 1 }
        ToolTip.text: DeskFormat.whole(qty) + " shares, avg " + DeskFormat.price(qty >= 1 ? amount / qty : 0)
        ToolTip.delay: 400
        ToolTip.visible: qty >= 1 && sideHover.hovered
    }

    Component {
        id: inspectorComponent
        Item {
            Loader {
                anchors.fill: parent
                sourceComponent: tool.selectedEntry === null ? (tool.loading ? inspectorLoading : nothingSelected)
                               : tool.brokerRows ? brokerInspector : stockInspector
            }
        }
    }
    Component {
        id: nothingSelected
        DeskEmpty { objectName: "flowToolNothingSelected"; compact: true; icon: "mouse-pointer-click"; title: "Nothing selected" }
    }
    Component {
        id: inspectorLoading
        Column {
            objectName: "flowToolInspectorLoading"
            padding: 16
            spacing: 12
            Row {
                spacing: 10
                DeskSkeleton { width: 22; height: 22; radius: 11 }
                DeskSkeleton { width: 150; height: 14; anchors.verticalCenter: parent.verticalCenter }
            }
            DeskSkeleton { width: parent.width - 32; height: 56 }
            Repeater {
                model: 3
                Column {
                    spacing: 6
                    DeskSkeleton { width: 60; height: 9 }
                    DeskSkeleton { width: tool.wide ? 328 : 200; height: 46 }
                }
            }
        }
    }
    Component {
        id: brokerInspector
        Flickable {
            id: flick
            objectName: "broker-activity-" + tool.selectedRowKey
            contentHeight: brokerDetail.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Connections {
                target: tool
                function onSelectedRowKeyChanged() { flick.contentY = 0 }
            }
            EntryDetail {
                id: brokerDetail
                x: 16
                y: 16
                width: flick.width - 32
                entry: tool.selectedEntry
                rank: tool.selectedIndex + 1
                actionAction: () => tool.runAction(tool.selectedEntry)
            }
        }
    }
    Component {
        id: stockInspector
        StockPreview {
            objectName: "broker-focus-" + (tool.selectedEntry ? tool.selectedEntry.symbol : "")
            entry: tool.selectedEntry
            rank: tool.selectedIndex + 1
        }
    }

    // A broker row's heading, trade summary and action button.
    component EntryDetail: Column {
        id: detail
        property var entry: null
        property int rank: 1
        property var actionAction: null
        readonly property string label: entry ? tool.actionLabel(entry) : ""
        spacing: 0
        DeskEntryHeading {
            objectName: "flowEntryHeading"
            width: detail.width
            rank: detail.rank
            tint: tool.flowColor
            title: detail.entry ? tool.titleOf(detail.entry) : ""
            subtitle: detail.entry ? tool.subtitleOf(detail.entry) : ""
        }
        Item { width: 1; height: 16 }
        DeskTradeSummary { width: detail.width; entry: detail.entry }
        Item { width: 1; height: 20; visible: detail.label !== "" }
        DeskButton {
            objectName: "flowEntryAction"
            visible: detail.label !== ""
            width: detail.width
            primary: true
            icon: "arrow-up-right"
            label: detail.label
            pressAction: detail.actionAction
        }
    }

    // A stock row's quick view with the broker's part in it.
    component StockPreview: DeskStockQuickView {
        id: preview
        property var entry: null
        property int rank: 1
        symbol: entry ? entry.symbol : ""
        extraSectionTitle: "Broker"
        extraSection: Component {
            Column {
                spacing: 14
                DeskEntryHeading {
                    objectName: "flowEntryHeading"
                    width: parent.width
                    rank: preview.rank
                    tint: tool.flowColor
                    title: BrokerFlowKit.shortName(tool.subjectName)
                    subtitle: "Top " + tool.flowWord
                }
                DeskTradeSummary { width: parent.width; entry: preview.entry }
            }
        }
    }

    Component {
        id: dialogHolder
        QtObject {
            id: holder
            property var entry
            property int rank: 1
            property Component body: tool.brokerRows ? brokerDialog : stockDialog
            property Component brokerDialog: Component {
                Column {
                    id: box
                    property var dialog: null
                    readonly property string label: tool.actionLabel(holder.entry)
                    Item {
                        width: box.width
                        height: heading.implicitHeight + 32
                        DeskEntryHeading {
                            id: heading
                            x: 20
                            y: 16
                            width: parent.width - 40 - close.width - 8
                            rank: holder.rank
                            tint: tool.flowColor
                            title: tool.titleOf(holder.entry)
                            subtitle: tool.subtitleOf(holder.entry)
                        }
                        DeskIconButton {
                            id: close
                            objectName: "flowDialogClose"
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            y: 12
                            icon: "x"
                            tooltip: "Close"
                            pressAction: () => box.dialog.closeWith(undefined)
                        }
                    }
                    Rectangle { width: box.width; height: 1; color: DeskPalette.border }
                    Flickable {
                        width: box.width
                        height: Math.min(contentHeight, 520)
                        contentHeight: dialogBody.implicitHeight + 40
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        Column {
                            id: dialogBody
                            x: 20
                            y: 20
                            width: box.width - 40
                            DeskTradeSummary { width: parent.width; entry: holder.entry }
                            Item { width: 1; height: 20; visible: box.label !== "" }
                            DeskButton {
                                objectName: "flowDialogAction"
                                visible: box.label !== ""
                                width: parent.width
                                primary: true
                                icon: "arrow-up-right"
                                label: box.label
                                pressAction: () => box.dialog.closeWith(true)
                            }
                        }
                    }
                }
            }
            property Component stockDialog: Component {
                StockPreview {
                    id: dialogPreview
                    property var dialog: null
                    entry: holder.entry
                    rank: holder.rank
                    closeAction: () => dialogPreview.dialog.closeWith(undefined)
                }
            }
        }
    }
}
