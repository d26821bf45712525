import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerFlow
import Tessaron.BrokerFocus

// The desktop broker-flow table: the side pane's sections beside the rows of
// one side (a stock or a broker per row), with loading, error and empty
// states. Everything it shows and every action comes through its inputs.
DeskToolLayout {
    id: tool
    objectName: "deskBrokerFlowTool"

    property string iconName: "briefcase"
    property string subtitle
    property int rowSubject: BrokerFlows.Stock
    property int flow: BrokerFlows.Buy
    property var rows: null // a model of BrokerStockEntry
    property bool loading: false
    property string error: ""
    property var refreshAction: null
    property string subjectName
    property string resultsCaption
    property string emptyCaption
    // Shown instead of the results when given.
    property Component emptyView: null
    property var asOf
    property string timeframeLabel
    property var openLabel: null // row => text
    property var openAction: null // row => void

    readonly property int count: rows ? rows.count : 0
    readonly property color flowColor: flow === BrokerFlows.Buy ? DeskPalette.gain
                                       : flow === BrokerFlows.Sell ? DeskPalette.loss : DeskPalette.blue

    icon: DeskToolIcon { icon: tool.iconName; accent: tool.flowColor }
    trailing: AppText {
        objectName: "flowToolCaption"
        textFormat: Text.PlainText
        text: tool.subtitle !== "" ? tool.subtitle : tool.timeframeLabel
        style: DeskText.caption
    }
    actions: [
        DeskButton {
            objectName: "flowToolRefresh"
            label: "Refresh"
            icon: "refresh-cw"
            compact: true
            pressAction: tool.emptyView === null ? tool.refreshAction : null
        }
    ]
    body: Item {
        AppText {
            id: caption
            objectName: "flowToolResults"
            x: 16
            y: 10
            width: parent.width - 32
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: tool.loading ? "Loading" : tool.count === 0 ? tool.emptyCaption : tool.resultsCaption
            style: DeskText.caption
            visible: tool.emptyView === null && tool.error === ""
        }
        Loader {
            anchors.centerIn: parent
            active: tool.emptyView !== null
            sourceComponent: tool.emptyView
        }
        DeskSkeletonRows {
            objectName: "flowToolLoading"
            y: 36
            visible: tool.emptyView === null && tool.loading
            width: parent.width
            count: 8
        }
        DeskEmpty {
            objectName: "flowToolError"
            anchors.centerIn: parent
            visible: tool.emptyView === null && !tool.loading && tool.error !== ""
            icon: "alert-circle"
            title: "Failed to load"
            message: tool.error
            actionLabel: "Retry"
            action: tool.refreshAction
        }
        DeskTable {
            objectName: "flowToolTable"
            y: 36
            width: parent.width
            height: parent.height - y
            visible: tool.emptyView === null && !tool.loading && tool.error === "" && tool.count > 0
            model: tool.rows
            rowHeight: 40
            rowTap: row => { if (tool.openAction) tool.openAction(row) }
            columns: [
                DeskColumn {
                    label: tool.rowSubject === BrokerFlows.Stock ? "Stock" : "Broker"; flex: 2; role: "symbol"; sortRole: "symbol"
                    cell: Component { DeskCellText { required property var row; labelName: "flowRowSymbol"; text: row.symbol; style: DeskText.label } }
                },
                DeskColumn {
                    label: "Quantity"; width: 110; numeric: true; role: "qty"; sortRole: "qty"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: BrokerFlowKit.shares(row.qty); style: DeskText.number.color(tool.flowColor) } }
                },
                DeskColumn {
                    label: "Amount"; width: 120; numeric: true; role: "amount"; sortRole: "amount"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: BrokerFlowKit.rupees(row.amount); style: DeskText.number } }
                },
                DeskColumn {
                    label: "Avg rate"; width: 100; numeric: true; role: "avgRate"; sortRole: "avgRate"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: BrokerFlowKit.price(row.avgRate); style: DeskText.number } }
                },
                DeskColumn {
                    label: ""; width: 150
                    cell: Component { DeskCellText { required property var row; text: tool.openLabel ? tool.openLabel(row) : ""; style: DeskText.caption } }
                }
            ]
        }
    }
}
