import QtQuick
import Tessaron.Core
import Tessaron.Desk

// "Change" from the live stock map; rows whose stock is not listed sort last.
//   SmChangeColumn { live: liveStocks.value; symbolRole: "symbol" }
DeskColumn {
    id: column

    property var live: null
    property string symbolRole: "symbol"

    label: "Change"
    width: 86
    numeric: true
    cellFills: true
    sortKey: row => column.live ? column.live.changePercent(row[column.symbolRole]) : null
    cell: Component {
        Item {
            required property var row
            readonly property var change: { void (column.live ? column.live.revision : 0); return column.live ? column.live.changePercent(row[column.symbolRole]) : null }
            implicitWidth: 86
            implicitHeight: 22
            DeskChangePill {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: parent.change !== null
                value: parent.change
            }
            SmMissing { anchors.fill: parent; visible: parent.change === null }
        }
    }
}
