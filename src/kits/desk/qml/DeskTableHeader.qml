import QtQuick
import Tessaron.Desk

// The header strip over DeskColumn descriptions: 32 high, a hairline below,
// one header cell per column in the same box as the column's cells.
// DeskTable draws one over its own sort; a table that orders its rows itself
// (showHeader false on its DeskTable) puts one above and answers clicks:
//
//   DeskTableHeader {
//       columns: page.columns
//       sortColumn: page.sort ? page.sort.column : -1
//       ascending: page.sort ? page.sort.ascending : false
//       horizontalPadding: 12
//       onHeaderClicked: column => page.headerClicked(column)
//   }
Item {
    id: strip

    property list<DeskColumn> columns
    // -1: no column is the sorted one.
    property int sortColumn: -1
    property bool ascending: false
    property real horizontalPadding: 12
    readonly property var columnBoxes: boxesFor(width - 2 * horizontalPadding, latch.shown)

    signal headerClicked(int column)

    // One { x, width } per column of `list` (default: the strip's columns),
    // left to right: fixed widths first, flexible columns share what is left
    // by their flex.
    function boxesFor(available, list) {
        const columns = list ?? strip.columns
        let fixed = 0
        let flex = 0
        for (let i = 0; i < columns.length; ++i) {
            if (columns[i].width >= 0)
                fixed += columns[i].width
            else
                flex += Math.max(columns[i].flex, 0)
        }
        const rest = Math.max(available - fixed, 0)
        const boxes = []
        let x = 0
        for (let i = 0; i < columns.length; ++i) {
            const column = columns[i]
            const width = column.width >= 0 ? column.width : flex > 0 ? rest * Math.max(column.flex, 0) / flex : 0
            boxes.push({ x: x, width: width })
            x += width
        }
        return boxes
    }

    implicitHeight: 32

    // The cells follow the list as it stands when the frame is drawn.
    DeskColumnLatch {
        id: latch
        columns: strip.columns
    }

    Item {
        x: strip.horizontalPadding
        width: parent.width - 2 * strip.horizontalPadding
        height: parent.height - 1

        DeskCellPool {
            anchors.fill: parent
            columns: latch.shown
            keyOf: column => "header"
            delegate: Component {
                DeskHeaderCell {
                    property DeskColumn column
                    property int position: -1
                    readonly property var box: position >= 0 ? strip.columnBoxes[position] : null
                    objectName: position >= 0 ? "headerCell" + position : ""
                    x: box ? box.x : 0
                    width: box ? box.width : 0
                    label: column ? column.label : ""
                    tooltip: column ? column.tooltip : ""
                    numeric: column ? column.numeric : false
                    sortable: column ? column.sortable : false
                    active: position >= 0 && strip.sortColumn === position
                    ascending: strip.ascending
                    onClicked: strip.headerClicked(position)
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: DeskPalette.hairline
    }
}
