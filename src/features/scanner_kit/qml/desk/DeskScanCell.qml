import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// The cell of a DeskScanColumn for one row, drawn by the column's kind.
Item {
    id: cell

    required property var row
    property var column: null

    readonly property var value: column ? column.valueOf(row) : null
    readonly property string text: column ? column.textOfValue(value) : ""
    // The line under the text: a stock's company name, as the C++ cell tells it.
    readonly property string caption: !column || column.kind !== "stock" ? ""
        : typeof column.nameOf === "function" ? (column.nameOf(row) ?? "") : (row && row.name ? row.name : "")
    readonly property var tint: column && typeof column.colorOf === "function" ? column.colorOf(row) : null
    readonly property var iconName: column && typeof column.iconOf === "function" ? column.iconOf(row) : null
    readonly property string hint: column && typeof column.tooltipOf === "function" ? (column.tooltipOf(row) ?? "") : ""

    implicitHeight: 44

    // Only a column with a tooltipOf watches the pointer: a hover handler
    // and a tooltip in every cell were a good part of a table's first show.
    readonly property bool hinted: !!column && typeof column.tooltipOf === "function"
    property Item hintItem: null
    onHintedChanged: syncHint()

    function syncHint() {
        if (hinted && !hintItem) {
            hintItem = hintWatcher.createObject(cell)
        } else if (!hinted && hintItem) {
            hintItem.visible = false
            hintItem.destroy()
            hintItem = null
        }
    }

    Component {
        id: hintWatcher
        DeskScanCellHint {}
    }

    readonly property string kind: column ? column.kind : ""
    // The drawing of the column's kind; the plain text stands in for a
    // change without a value and a tag without text.
    readonly property var drawings: ({ stock: stockCell, change: changeCell, tag: tagCell, signal: tagCell,
                                       word: wordCell })
    readonly property Component rich: drawingOf(column)
    readonly property bool plain: plainWith(rich, value, text)

    // A word column without icons draws its word alone.
    function drawingOf(c) {
        if (!c)
            return null
        const drawing = drawings[c.kind] ?? null
        return drawing === wordCell && typeof c.iconOf !== "function" ? bareWordCell : drawing
    }

    function plainWith(drawing, v, t) {
        const k = column ? column.kindKey : ""
        return k !== "gap" && (!drawing || (k === "change" ? v === null || v === undefined
            : (k === "tag" || k === "signal") && t.length === 0))
    }
    // Each drawing is made when first shown and then kept, hidden while the
    // other shows: a new row flips between them without making items. They
    // are made straight into the cell, without a Loader around each: a
    // table switching its columns makes many cells in one frame.
    property Item richItem: null
    property Component richMadeFrom: null
    property Item plainItem: null
    // Set once the cell has its first row and column.
    property bool made: false

    // A drawing fills the cell.
    function cellSize() {
        return { width: Qt.binding(() => cell.width), height: Qt.binding(() => cell.height) }
    }

    // Nothing is drawn before the cell is made and its column known (a
    // table sets it just after making the cell). Called on any of the
    // changes, it reads them afresh: the bindings above may not have run yet.
    function syncDrawings() {
        if (!made || !column)
            return
        const drawing = drawingOf(column)
        const v = column.valueOf(row)
        const plainNow = plainWith(drawing, v, column.textOfValue(v))
        const shown = drawing !== null && !plainNow
        if (richItem && richMadeFrom !== drawing) {
            richItem.visible = false
            richItem.destroy()
            richItem = null
        }
        if (shown && !richItem) {
            richItem = drawing.createObject(cell, cellSize())
            richMadeFrom = drawing
        }
        if (richItem)
            richItem.visible = shown
        if (plainNow && !plainItem)
            plainItem = plainCell.createObject(cell, cellSize())
        if (plainItem)
            plainItem.visible = plainNow
    }

    onRichChanged: syncDrawings()
    onPlainChanged: syncDrawings()
    onColumnChanged: syncDrawings()
    Component.onCompleted: {
        made = true
        syncHint()
        syncDrawings()
    }

    Component {
        id: plainCell
        DeskScanPlainText {
            row: cell.row
            column: cell.column
        }
    }

    Component {
        id: changeCell
        Item {
            DeskChangePill {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                value: cell.value
                compact: true
            }
        }
    }

    Component {
        id: tagCell
        Item {
            DeskScanTag {
                // A numeric column's chip stands at its right edge, under its header.
                x: cell.column.numeric ? parent.width - width : 0
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width)
                text: cell.text
                color: cell.tint ?? DeskPalette.textSecondary
                icon: cell.iconName ?? ""
                // A signal chip keeps the page's colour as given.
                mapped: cell.column.kind === "tag"
                iconGap: cell.column.kind === "signal" ? 5 : 4
            }
        }
    }

    Component {
        id: wordCell
        Row {
            id: wordRow
            // A numeric column lines its words up with its right-aligned header.
            readonly property real room: width - (cell.iconName ? 17 : 0)
            leftPadding: cell.column.numeric ? Math.max(0, room - wordText.width) : 0
            spacing: 5
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: !!cell.iconName
                name: cell.iconName ?? ""
                size: 12
                color: cell.tint ?? DeskPalette.textMuted
            }
            AppText {
                id: wordText
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, wordRow.room)
                text: {
                    const text = cell.text
                    return text.length > 0 ? text : "-"
                }
                elide: Text.ElideRight
                maximumLineCount: 1
                style: cell.tint ? DeskText.label.weight(600).color(cell.tint) : DeskText.label.weight(500)
            }
        }
    }

    Component {
        id: bareWordCell
        Item {
            AppText {
                // A numeric column lines its word up with its right-aligned header.
                x: cell.column.numeric ? Math.max(0, parent.width - width) : 0
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width)
                text: {
                    const text = cell.text
                    return text.length > 0 ? text : "-"
                }
                elide: Text.ElideRight
                maximumLineCount: 1
                style: cell.tint ? DeskText.label.weight(600).color(cell.tint) : DeskText.label.weight(500)
            }
        }
    }

    Component {
        id: stockCell
        Row {
            spacing: 10
            DeskSymbolBadge {
                anchors.verticalCenter: parent.verticalCenter
                symbol: String(cell.value ?? "")
                size: 26
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 36 - 12
                Row {
                    width: parent.width
                    spacing: 6
                    AppText {
                        id: symbolText
                        width: Math.min(implicitWidth, parent.width - (trailingHolder.visible ? trailingHolder.width + 6 : 0))
                        text: String(cell.value ?? "")
                        style: DeskText.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Loader {
                        id: trailingHolder
                        anchors.verticalCenter: symbolText.verticalCenter
                        visible: active
                        active: cell.column.trailing !== null
                        sourceComponent: cell.column.trailing
                        onLoaded: if ("row" in item) item.row = Qt.binding(() => cell.row)
                    }
                }
                AppText {
                    readonly property string name: cell.caption
                    // As wide as its text while that fits: a new width of the
                    // column (new columns beside it) lays out only a name it cuts.
                    width: Math.min(implicitWidth, parent.width)
                    visible: name.length > 0
                    text: name
                    style: DeskText.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }
}
