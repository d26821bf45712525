import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// The cell of a DeskScanColumn whose kind is drawn as one line of text
// (ltp, number, volume, turnover, text): a single text item, drawn as
// DeskScanCell draws those kinds. A table makes a row's cells in one frame
// when its columns change, and most of a scanner's cells are of these kinds.
AppText {
    id: cell

    required property var row
    property var column: null
    readonly property string hint: column && typeof column.tooltipOf === "function" ? (column.tooltipOf(row) ?? "") : ""

    height: 44
    // From the style's own size, not the laid-out font's: a text made while
    // the table lays out its cells would otherwise keep its first layout.
    lineHeight: style.lineHeight > 0 ? style.lineHeight * font.pixelSize : 1
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: column && column.numeric ? Text.AlignRight : Text.AlignLeft
    text: {
        if (!column)
            return "-"
        const text = column.textOfValue(column.valueOf(row))
        return text.length > 0 ? text : "-"
    }
    elide: Text.ElideRight
    maximumLineCount: 1
    style: {
        const c = column
        if (!c || !c.numeric)
            return DeskText.label
        const k = c.kindKey
        const base = c.small || k === "volume" || k === "turnover" ? DeskText.numberSmall : DeskText.number
        const tint = typeof c.colorOf === "function" ? c.colorOf(row) : null
        return tint ? base.color(DeskPalette.fromApp(tint)) : base
    }

    // Only a column with a tooltipOf watches the pointer.
    readonly property bool hinted: !!column && typeof column.tooltipOf === "function"
    property Item hintItem: null
    onHintedChanged: syncHint()
    Component.onCompleted: syncHint()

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
        Item {
            objectName: "cellHint"
            anchors.fill: parent
            readonly property bool hovered: hover.hovered
            readonly property bool tipShown: ToolTip.visible
            readonly property string tipText: ToolTip.text
            HoverHandler { id: hover; enabled: cell.hint.length > 0 }
            ToolTip.visible: hover.hovered && cell.hint.length > 0
            ToolTip.text: cell.hint
            ToolTip.delay: 500
        }
    }
}
