import QtQuick
import Tessaron.StockDetail

// The technicals dashboard's grid: cells packed into rows by their spans,
// 16 pixels between cells and rows. A row with a fixed-height cell is that
// tall; a row whose cells all stretch takes its tallest cell's height; any
// other row keeps each cell's own height.
//   TechGrid { columns: 3; cells: [{panel: "verdict", span: 3, height: 0, stretch: false}]
//              components: ({verdict: verdictCard}) }
Column {
    id: grid
    objectName: "techGrid"

    property int columns: 1
    property var cells: []
    // Panel name to the component that draws it.
    property var components: ({})

    readonly property var rows: TechGridLayout.rows(cells.map(cell => cell.span), columns)

    spacing: 16

    Repeater {
        model: grid.rows

        Item {
            id: rowItem
            objectName: "techGridRow"

            required property var modelData
            readonly property var rowCells: modelData.map(index => grid.cells[index])
            readonly property var widths: TechGridLayout.widths(rowCells.map(cell => cell.span), grid.columns, grid.width)
            readonly property real fixedHeight: Math.max(0, ...rowCells.map(cell => cell.height || 0))
            readonly property bool stretchAll: rowCells.length > 1 && rowCells.every(cell => cell.stretch)
            property real tallest: 0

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
