import QtQuick
import Tessaron.StockDetail

// The technicals dashboard's grid: cells packed into rows by their spans,
// 16 pixels between cells and rows. A row with a fixed-height cell is that
// tall; a row whose cells all stretch takes its tallest cell's height; any
// other row keeps each cell's own height. Rows that start below
// `eagerHeight` (0: none) build their panels once the first frame is on
// screen, so that frame only pays for what it shows; isComplete() tells when
// all are in.
//   TechGrid { columns: 3; cells: [{panel: "verdict", span: 3, height: 0, stretch: false}]
//              components: ({verdict: verdictCard}) }
Column {
    id: grid
    objectName: "techGrid"

    property int columns: 1
    property var cells: []
    // Panel name to the component that draws it.
    property var components: ({})

    property real eagerHeight: 0
    property bool restShown: eagerHeight <= 0
    readonly property var rows: TechGridLayout.rows(cells.map(cell => cell.span), columns)
    // Until the rows have their heights, an unfixed row counts this tall.
    readonly property real guessedRowHeight: 260

    function isComplete() {
        for (let r = 0; r < rowsRepeater.count; ++r) {
            const row = rowsRepeater.itemAt(r)
            if (!row || !row.isComplete())
                return false
        }
        return true
    }

    // Where each row would start, from the fixed heights and the guess.
    function guessedTop(row) {
        let top = 0
        for (let r = 0; r < row; ++r) {
            const fixed = Math.max(0, ...rows[r].map(index => cells[index].height || 0))
            top += (fixed > 0 ? fixed : guessedRowHeight) + spacing
        }
        return top
    }

    spacing: 16

    Connections {
        target: grid.Window.window
        enabled: !grid.restShown
        // Not inside the frame itself: on the next turn of the event loop.
        function onFrameSwapped() { Qt.callLater(() => { if (grid) grid.restShown = true }) }
    }

    Repeater {
        id: rowsRepeater
        model: grid.rows

        Item {
            id: rowItem
            objectName: "techGridRow"

            required property var modelData
            required property int index
            readonly property bool eager: grid.eagerHeight <= 0 || grid.guessedTop(index) < grid.eagerHeight
            readonly property var rowCells: modelData.map(index => grid.cells[index])
            readonly property var widths: TechGridLayout.widths(rowCells.map(cell => cell.span), grid.columns, grid.width)
            readonly property real fixedHeight: Math.max(0, ...rowCells.map(cell => cell.height || 0))
            readonly property bool stretchAll: rowCells.length > 1 && rowCells.every(cell => cell.stretch)
            property real tallest: 0

            function isComplete() {
                for (let i = 0; i < cellsRepeater.count; ++i) {
                    const loader = cellsRepeater.itemAt(i)
                    if (!loader || !loader.active || (loader.sourceComponent && loader.status !== Loader.Ready))
                        return false
                }
                return true
            }

            function measure() {
                let tallest = 0
                for (let i = 0; i < cellsRepeater.count; ++i) {
                    const loader = cellsRepeater.itemAt(i)
                    if (loader && loader.item)
                        tallest = Math.max(tallest, loader.item.implicitHeight)
                }
                rowItem.tallest = tallest
            }

            width: grid.width
            height: fixedHeight > 0 ? fixedHeight : tallest

            Repeater {
                id: cellsRepeater
                model: rowItem.rowCells

                Loader {
                    id: cellLoader
                    required property var modelData
                    required property int index
                    objectName: "techCell_" + modelData.panel
                    x: rowItem.widths.slice(0, index).reduce((sum, w) => sum + w, 0) + index * 16
                    width: rowItem.widths[index]
                    height: rowItem.fixedHeight > 0 || rowItem.stretchAll ? rowItem.height
                                                                          : (item ? item.implicitHeight : 0)
                    active: rowItem.eager || grid.restShown
                    sourceComponent: grid.components[modelData.panel] || null
                    onLoaded: rowItem.measure()
                    Connections {
                        target: cellLoader.item
                        function onImplicitHeightChanged() { rowItem.measure() }
                    }
                }
            }
        }
    }
}
