import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One cell box of a row: the column's cell component made with the row
// (its root declares `required property var row`), or the column's role as
// one line of text. Centre-left, centre-right for numeric columns; a cell
// wider than its box is narrowed to it.
Item {
    id: box

    property DeskColumn column
    property var row
    property Item custom: null

    function text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function build() {
        if (custom)
            custom.destroy()
        custom = column && column.cell ? column.cell.createObject(box, { row: box.row }) : null
        if (!custom)
            return
        custom.width = Qt.binding(() => Math.min(custom.implicitWidth > 0 ? custom.implicitWidth : box.width,
            box.width))
        custom.x = Qt.binding(() => box.column && box.column.numeric ? box.width - custom.width : 0)
        custom.y = Qt.binding(() => (box.height - custom.height) / 2)
    }

    height: parent ? parent.height : 0
    onRowChanged: if (custom) custom.row = row
    Component.onCompleted: build()

    AppText {
        objectName: "defaultCell"
        visible: !box.custom
        anchors.verticalCenter: parent.verticalCenter
        width: box.width
        text: box.custom || !box.column || !box.row ? "" : box.text(box.row[box.column.role])
        style: DeskText.body
        horizontalAlignment: box.column && box.column.numeric ? Text.AlignRight : Text.AlignLeft
        elide: Text.ElideRight
        maximumLineCount: 1
        wrapMode: Text.NoWrap
    }
}
