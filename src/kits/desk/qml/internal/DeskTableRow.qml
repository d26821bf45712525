import QtQuick
import Tessaron.Desk

// One row of a DeskTable: a hairline below unless it is the last or
// selected, and a hover surface whose cells start where the header cells do.
Item {
    id: rowItem

    required property var row
    required property int sourceRow
    required property int index
    property var table

    readonly property bool last: index === table.rows.count - 1
    readonly property bool selected: typeof table.isSelected === "function" && !!table.isSelected(row)
    // What assistive technology reads for the row: its value in the table's
    // name column (the symbol, mostly), else the row's symbol, then its
    // cells' texts after their column titles ("NABIL, LTP: 512.00"); the
    // value is not said twice where a cell shows it.
    readonly property string rowName: {
        const column = table.nameColumn
        const key = column ? column.role || column.sortRole : ""
        const value = !row || !column ? undefined : key ? row[key] : column.sortKey(row)
        if (value !== undefined && value !== null && String(value) !== "")
            return String(value)
        return row && row.symbol ? String(row.symbol) : ""
    }
    readonly property string accessibleName: {
        const cellsText = cells.spokenText
        if (cellsText === "" || rowName === "")
            return cellsText !== "" ? cellsText : rowName
        return cellsText.indexOf(rowName) >= 0 ? cellsText : rowName + ", " + cellsText
    }
    readonly property real innerPadding: Math.min(Math.max(table.horizontalPadding - 4, 0), 100)

    width: table.width
    height: table.rowHeight
    Component.onCompleted: table.rowPlacements++
    onIndexChanged: table.rowPlacements++

    // Under the cells' area only, clear of the rounded corners of a card. A
    // new row, or new columns, repaint the row as one area, with its hairline.
    DeskRowFill {
        id: fill
        objectName: "rowBackground"
        visible: rowItem.table.rowBackground.a === 1
        width: parent.width
        height: parent.height
        inset: 4 + rowItem.innerPadding
        color: rowItem.table.rowBackground
    }
    onRowChanged: if (fill.visible) fill.repaintWhole()

    Rectangle {
        objectName: "rowLine"
        visible: !rowItem.last && !rowItem.selected
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: DeskPalette.hairline
    }

    DeskRowSurface {
        id: surface
        objectName: "rowSurface"
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        anchors.topMargin: 1
        anchors.bottomMargin: 1
        radius: 6
        horizontalPadding: rowItem.innerPadding
        selected: rowItem.selected
        accessibleName: rowItem.accessibleName
        ringShown: rowItem.index === rowItem.table.ringedRow
        tapAction: typeof rowItem.table.rowTap === "function"
            ? () => {
                rowItem.table.currentRow = rowItem.index
                rowItem.table.rowTap(rowItem.row, rowItem.sourceRow)
            } : null
        doubleTapAction: typeof rowItem.table.rowDoubleTap === "function"
            ? () => rowItem.table.rowDoubleTap(rowItem.row, rowItem.sourceRow) : null
        secondaryTapAction: typeof rowItem.table.rowSecondaryTap === "function"
            ? () => rowItem.table.rowSecondaryTap(rowItem.row, rowItem.sourceRow) : null

        // Cells outlive a change of the columns: the kept columns keep theirs.
        DeskRowCells {
            id: cells
            x: surface.horizontalPadding
            width: Math.max(surface.width - 2 * x, 0)
            height: surface.height
            rows: rowItem.table.rows
            boxes: rowItem.table.rowColumnBoxes
            row: rowItem.row
        }
    }
}
