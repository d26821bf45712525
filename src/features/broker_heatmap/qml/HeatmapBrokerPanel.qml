import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.SmartMoney
import Tessaron.BrokerHeatmap

// The first eight brokers of one side of a sector, in the order given.
DeskPanel {
    id: panel

    property bool buying: true
    property var model: null
    property var pick: null
    property var samePick: (a, b) => false
    property var pickAction: null

    readonly property color tone: buying ? DeskPalette.gain : DeskPalette.loss

    titleTrailing: Rectangle { implicitWidth: 8; implicitHeight: 8; radius: 4; color: panel.tone }

    DeskTable {
        width: parent.width
        shrinkWrap: true
        rowHeight: 34
        maxRows: 8
        model: panel.model
        isSelected: row => panel.samePick(panel.pick, { kind: "broker", key: row.brokerId })
        rowTap: row => { if (panel.pickAction) panel.pickAction(row.brokerId) }
        empty: Component { AppText { text: "0 brokers"; style: DeskText.caption; padding: 12 } }
        columns: [
            DeskColumn {
                label: "#"; width: 26
                cell: Component { DeskCellText { required property var row; text: String(row.rank); style: DeskText.numberSmall.color(DeskPalette.textMuted) } }
            },
            DeskColumn {
                label: "Broker"; flex: 3
                cell: Component { SmBroker { required property var row; brokerId: row.brokerId; brokerName: row.brokerName } }
            },
            DeskColumn {
                label: "Stocks"; width: 56; numeric: true
                cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: String(row.rows); style: DeskText.number } }
            },
            DeskColumn {
                label: "Net amount"; width: 100; numeric: true
                cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: DeskFormat.rupees(Math.abs(row.netAmount)); style: DeskText.number.color(panel.tone) } }
            }
        ]
    }
}
