import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.MarketTools

// The lock-ins table: stock, when it unlocks, locked shares and their part
// of the company; "Locked for" from 600 and "All shares" from 700 of room.
Item {
    id: box
    property var host: null
    readonly property real room: width - 24

    DeskLockInRows { id: lockIns; values: box.host.rows }
    DeskTable {
        objectName: "deskLockInTable"
        anchors.fill: parent
        model: lockIns.rows
        rowHeight: 44
        horizontalPadding: 12
        rowBackground: DeskPalette.surface
        rowTap: row => box.host.rowTap(row)
        isSelected: row => box.host.selected !== null && row.id === box.host.selected.id
        columns: {
            const list = [stockColumn, whenColumn, lockedColumn, partColumn]
            if (box.room >= 600)
                list.push(lengthColumn)
            if (box.room >= 700)
                list.push(allColumn)
            return list
        }
    }

    DeskColumn {
        id: stockColumn
        label: "Stock"; flex: 1; sortKey: row => row.symbol
        cell: Component {
            RowLayout {
                required property var row
                spacing: 10
                DeskSymbolBadge { symbol: row.symbol; size: 26 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    AppText { text: row.symbol; textFormat: Text.PlainText; style: DeskText.title }
                    AppText {
                        Layout.fillWidth: true
                        text: row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: DeskText.caption
                    }
                }
            }
        }
    }
    DeskColumn {
        id: whenColumn
        label: box.host.upcoming ? "Unlocks" : "Unlocked"; width: 178; sortKey: row => row.remainingDays
        cell: Component {
            Row {
                required property var row
                spacing: 8
                DeskLockInPill { anchors.verticalCenter: parent.verticalCenter; row: parent.row; tone: box.host.toneOf(parent.row) }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: DeskFormat.date(parent.row.endAt); style: DeskText.numberSmall }
            }
        }
    }
    DeskColumn {
        id: lockedColumn
        label: "Locked"; width: 92; numeric: true; sortKey: row => row.lockedShare
        cell: Component {
            LockInCellText {
                required property var row
                text: DeskFormat.compact(row.lockedShare)
                tip: DeskFormat.whole(row.lockedShare) + " shares"
            }
        }
    }
    DeskColumn {
        id: partColumn
        label: "Of company"; width: 92; numeric: true; sortKey: row => row.shareOfCompany
        cell: Component { LockInCellText { required property var row; text: row.percentLabel; tint: box.host.toneOf(row) } }
    }
    DeskColumn {
        id: lengthColumn
        label: "Locked for"; width: 92; numeric: true; sortKey: row => row.lockDays
        cell: Component { LockInCellText { required property var row; small: true; text: row.lockLength } }
    }
    DeskColumn {
        id: allColumn
        label: "All shares"; width: 96; numeric: true; sortKey: row => row.totalShare
        cell: Component { LockInCellText { required property var row; text: DeskFormat.compact(row.totalShare) } }
    }
}
