import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket

// The movers' columns, none sortable: the stock with its company, the last
// price, the change (for tables wide enough to show it) and the change pill.
// Their cells are made in C++ (the cellMakers), so a tick that moves a row
// rewrites its texts without a script; `cell` is the same drawing in QML.
QtObject {
    property bool captions: true

    readonly property DeskColumn stock: DeskColumn {
        label: "Stock"
        rowFields: ["symbol", "companyName"]
        cellMaker: DeskSymbolCellMaker { captionRole: "companyName"; badgeSize: 26; captionGap: 0 }
        cell: Component {
            HomeSymbolCell {
                required property var row
                symbol: row.symbol
                caption: row.companyName
            }
        }
    }
    readonly property DeskColumn ltp: DeskColumn {
        label: "LTP"
        width: 80
        numeric: true
        rowFields: ["ltp"]
        cellFills: true
        cellMaker: DeskTextCellMaker { role: "ltp"; format: "price"; style: DeskText.number; elide: Text.ElideNone }
        cell: Component { HomeNum { required property var row; text: DeskFormat.price(row.ltp) } }
    }
    readonly property DeskColumn change: DeskColumn {
        label: "Ch"
        width: 64
        numeric: true
        rowFields: ["change"]
        cellFills: true
        cellMaker: DeskTextCellMaker {
            role: "change"
            format: "signed"
            style: DeskText.numberSmall
            toneBySign: true
            elide: Text.ElideNone
        }
        cell: Component {
            HomeNum {
                required property var row
                small: true
                color: DeskPalette.tones.change(row.change)
                text: DeskFormat.signedNumber(row.change)
            }
        }
    }
    readonly property DeskColumn percent: DeskColumn {
        label: "Ch %"
        width: 78
        numeric: true
        rowFields: ["changePercent"]
        cellMaker: DeskChangePillCellMaker { role: "changePercent" }
        cell: Component {
            Item {
                required property var row
                DeskChangePill {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: parent.row.changePercent
                    compact: true
                    showIcon: false
                }
            }
        }
    }
}
