import QtQuick

// The cell of a DeskScanColumn whose kind is drawn as one line of text
// (ltp, number, volume, turnover, text): a single text item, drawn as
// DeskScanCell draws those kinds. A table makes a row's cells in one frame
// when its columns change, and most of a scanner's cells are of these kinds.
DeskScanPlainText {
    id: cell

    readonly property string hint: column && typeof column.tooltipOf === "function" ? (column.tooltipOf(row) ?? "") : ""

    height: 44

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
        DeskScanCellHint {}
    }
}
