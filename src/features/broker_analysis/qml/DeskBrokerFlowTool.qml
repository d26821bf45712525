import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.BrokerFlow

// The desktop broker-flow table of one stock's (or one broker's) rows: the
// side pane's sections beside the rows, each with its open action.
DeskToolLayout {
    id: tool
    objectName: "deskBrokerFlowTool"

    property string subtitle: ""
    property int flow: BrokerFlows.Buy
    property var rows: null
    property bool loading: false
    property string error: ""
    property var refreshAction: null
    property string subject: ""
    property string countText: ""
    property string emptyText: ""
    property var openLabelOf: null // row -> text or ""
    property var openAction: null // row -> nothing

    readonly property color tint: flow === BrokerFlows.Buy ? DeskPalette.gain : flow === BrokerFlows.Sell ? DeskPalette.loss : DeskPalette.blue

    trailing: DeskFreshness { asOf: tool.subtitle }
    actions: [
        DeskButton { objectName: "brokerFlowRefresh"; label: "Refresh"; icon: "refresh-cw"; compact: true; pressAction: tool.refreshAction }
    ]
    body: Item {
        AppText {
            id: caption
            objectName: "brokerFlowCaption"
            x: 16
            y: 12
            text: tool.loading ? "Loading" : tool.countText
            style: DeskText.caption
        }
        DeskSkeletonRows { visible: tool.loading; y: caption.y + caption.height + 12; width: parent.width; count: 8 }
        DeskEmpty {
            objectName: "brokerFlowError"
            anchors.centerIn: parent
            visible: !tool.loading && tool.error !== ""
            icon: "alert-circle"
            title: "Failed to load"
            message: tool.error
            actionLabel: "Retry"
            action: tool.refreshAction
        }
        DeskEmpty {
            objectName: "brokerFlowEmpty"
            anchors.centerIn: parent
            visible: !tool.loading && tool.error === "" && (tool.rows === null || tool.rows.count === 0)
            icon: "inbox"
            title: tool.emptyText
        }
        ListView {
            objectName: "brokerFlowRows"
            x: 12
            y: caption.y + caption.height + 12
            width: parent.width - 24
            height: parent.height - y - 12
            clip: true
            visible: !tool.loading && tool.error === "" && tool.rows !== null && tool.rows.count > 0
            model: tool.rows
            delegate: Rectangle {
                id: line
                required property int index
                required property string symbol
                required property string sector
                required property double qty
                required property double amount
                required property double avgRate
                readonly property var row: ({symbol: symbol, sector: sector})
                readonly property string openLabel: tool.openLabelOf ? tool.openLabelOf(row) : ""
                width: ListView.view.width
                height: 40
                color: index % 2 === 0 ? "transparent" : DeskPalette.surfaceAlt
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 12
                    AppText { width: 28; anchors.verticalCenter: parent.verticalCenter; text: String(line.index + 1); style: DeskText.caption }
                    AppText {
                        objectName: "brokerFlowName-" + line.index
                        width: parent.width - 28 - 90 - 110 - 90 - 130 - 5 * parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: BrokerFlowKit.shortName(line.symbol) + (line.sector !== "" ? "  #" + line.sector : "")
                        style: DeskText.body
                    }
                    AppText { width: 90; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: BrokerFlowKit.shares(line.qty); style: DeskText.number.color(tool.tint) }
                    AppText { width: 110; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: BrokerFlowKit.rupees(line.amount); style: DeskText.number }
                    AppText { width: 90; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: BrokerFlowKit.price(line.avgRate); style: DeskText.caption }
                    DeskButton {
                        objectName: "brokerFlowOpen-" + line.index
                        width: 130
                        visible: line.openLabel !== ""
                        label: line.openLabel
                        compact: true
                        pressAction: () => { if (tool.openAction) tool.openAction(line.row) }
                    }
                }
            }
        }
    }
}
