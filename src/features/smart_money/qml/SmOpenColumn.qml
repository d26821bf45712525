import QtQuick
import Tessaron.Desk

// The row's open button, under an empty header.
DeskColumn {
    id: column

    property string symbolRole: "symbol"

    label: ""
    width: 30
    numeric: true
    cellFills: true
    cell: Component {
        Item {
            required property var row
            implicitWidth: 30
            implicitHeight: 26
            SmOpenButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                symbol: String(parent.row[column.symbolRole])
            }
        }
    }
}
