import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One cell box of a row: the column's cell component made with the row
// (its root declares `required property var row`), or the column's role as
// one line of text. Centre-left, centre-right for numeric columns; a cell
// wider than its box (less the insets) is narrowed to it; the cell of a
// column with cellFills always takes the box's inner width.
Item {
    id: box

    property DeskColumn column
    property var row
    property Item custom: null
    // The cellType the custom cell was made for ("": only for its column).
    property string customType: ""
    property bool built: false
    // A spare cell (its column not shown) does not follow new rows until it
    // is shown again: a new result redraws only the cells shown.
    property bool parked: false
    property bool stale: false
    // The column's place in the row (-1: spare) and the row's cell boxes
    // (x and width per column).
    property int position: -1
    property var boxes: null
    readonly property real rowWidth: parent ? parent.width : 0
    // Text keeps clear of a neighbouring column (the header cell takes the
    // same): no inset on the table's outer edges.
    property real leadInset: 0
    property real trailInset: 0
    property real innerWidth: 0
    property bool fills: false

    // The box and its insets are set in one step when the place or the
    // boxes change, rather than kept by a binding each: a table makes every
    // cell of a row at once.
    function place() {
        const b = position >= 0 && boxes ? boxes[position] : null
        x = b ? b.x : 0
        width = b ? b.width : 0
        leadInset = x > 0.5 ? 6 : 0
        trailInset = x + width < rowWidth - 0.5 ? 6 : 0
        innerWidth = Math.max(width - leadInset - trailInset, 0)
        if (custom && fills) {
            custom.x = leadInset
            custom.width = innerWidth
        }
    }
    // Until it is complete the cell is placed once, when it builds.
    onPositionChanged: if (built) place()
    onBoxesChanged: if (built) place()
    onRowWidthChanged: if (built) place()

    function text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // A new column whose cell is of the same type re-points the cell.
    function refit() {
        if (!built)
            return
        const cell = column ? column.cell : null
        if (!custom && !cell)
            return
        if (custom && cell && customType.length > 0 && column.cellType === customType && "column" in custom)
            custom.column = column
        else
            build()
    }

    function build() {
        built = true
        stale = false
        if (custom) {
            // destroy() waits for the event loop; the next frame must not show it.
            custom.visible = false
            custom.destroy()
        }
        // A filling cell is made at the box's inner width, so it is laid out
        // once, not first at no width and again when it is placed.
        fills = !!column && column.cellFills
        custom = !column || !column.cell ? null
            : fills ? column.cell.createObject(box, { row: box.row, x: box.leadInset, width: box.innerWidth })
                    : column.cell.createObject(box, { row: box.row })
        customType = custom ? column.cellType : ""
        if (!custom) {
            if (!plain)
                plain = plainText.createObject(box)
            return
        }
        if (customType.length > 0 && "column" in custom)
            custom.column = column
        if (!fills) {
            custom.width = Qt.binding(() => Math.min(custom.implicitWidth > 0 ? custom.implicitWidth : box.innerWidth,
                box.innerWidth))
            custom.x = Qt.binding(() => box.column && box.column.numeric ? box.width - box.trailInset - custom.width
                                                                       : box.leadInset)
        }
        custom.y = Qt.binding(() => (box.height - custom.height) / 2)
    }

    height: parent ? parent.height : 0
    onRowChanged: {
        if (parked)
            stale = true
        else if (custom)
            custom.row = row
    }
    onParkedChanged: {
        if (parked || !stale)
            return
        stale = false
        if (custom)
            custom.row = row
    }
    onColumnChanged: refit()
    Component.onCompleted: {
        place()
        build()
    }

    // The role's text, made only for a column without its own cell (most
    // cells of a table with its own cells never show it).
    property Item plain: null

    Component {
        id: plainText
        AppText {
            objectName: "defaultCell"
            visible: !box.custom
            anchors.verticalCenter: parent.verticalCenter
            x: box.leadInset
            width: box.innerWidth
            text: box.custom || box.parked || !box.column || !box.row ? "" : box.text(box.row[box.column.role])
            style: DeskText.body
            horizontalAlignment: box.column && box.column.numeric ? Text.AlignRight : Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }
    }
}
