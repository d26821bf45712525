import QtQuick
import Tessaron.Core
import Tessaron.Desk

// "LTP" from the live stock map; rows whose stock is not listed sort last.
//   SmLtpColumn { live: liveStocks.value; symbolRole: "symbol" }
DeskColumn {
    id: column

    property var live: null
    property string symbolRole: "symbol"

    label: "LTP"
    width: 84
    numeric: true
    sortKey: row => column.live ? column.live.ltp(row[column.symbolRole]) : null
    cell: Component {
        Item {
            required property var row
            readonly property var ltp: { void (column.live ? column.live.revision : 0); return column.live ? column.live.ltp(row[column.symbolRole]) : null }
            implicitWidth: 84
            implicitHeight: 20
            AppText {
                anchors.fill: parent
                visible: parent.ltp !== null
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: parent.ltp !== null ? DeskFormat.price(parent.ltp) : ""
                style: DeskText.number
            }
            SmMissing { anchors.fill: parent; visible: parent.ltp === null }
        }
    }
}
