import QtQuick
import Tessaron.Desk

// One candidate column of a discovery table: the desk column, its drop
// priority (0 stays; larger goes first when space runs out) and the width a
// flexible column counts with when the columns are fitted (DiscoKit.fit).
QtObject {
    id: col

    property DeskColumn column: null
    property int priority: 0
    property real minWidth: 0

    // Stands before the column when it needs a gap.
    readonly property DeskColumn spacer: DeskColumn {
        label: ""
        width: 16
        cell: Component { Item { required property var row } }
    }
}
