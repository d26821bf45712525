import QtQuick
import Tessaron.Desk
import Tessaron.ScannerKit

// One column of a scanner's results, described by its kind; the kind gives
// the label, width, alignment, sort and cell, and any of them can be set:
//   DeskScanColumn { kind: "stock"; priority: 0 }                  // symbol and name
//   DeskScanColumn { kind: "ltp"; role: "ltp"; priority: 1 }
//   DeskScanColumn { kind: "number"; label: "RSI"; role: "rsi"; width: 70
//                    format: v => DeskFormat.signedNumber(v, 1); colorOf: row => row.rsi > 70 ? "#FF5A5A" : null }
// Kinds: "stock", "ltp", "change", "number", "volume", "turnover", "text",
// "tag", "word", "signal" and "gap" (a 16 px spacer). Values come from
// `value` (row => value) or the row's `role`. Priority 0 never drops; a
// larger one drops first when the table is too narrow.
DeskColumn {
    id: scanColumn

    property string kind: "text"
    property int priority: 0
    // row => value; without it the row's `role`.
    property var value: null
    // The stock column: row => company name (default: the row's "name").
    property var nameOf: null
    // The stock column: a Component after the symbol (`required property var row`).
    property Component trailing: null
    // number: value => text.
    property var format: null
    // row => colour or null: number, tag, word and signal text.
    property var colorOf: null
    // row => icon name or null: tag, word and signal.
    property var iconOf: null
    property bool small: false
    // row => the cell's own tooltip text ("" for none).
    property var tooltipOf: null

    // Any of what the cells read changed: the C++ cell listens to this one
    // signal rather than to each property.
    signal lookChanged()
    onKindChanged: lookChanged()
    onRoleChanged: lookChanged()
    onNumericChanged: lookChanged()
    onSmallChanged: lookChanged()
    onValueChanged: lookChanged()
    onFormatChanged: lookChanged()
    onColorOfChanged: lookChanged()
    onIconOfChanged: lookChanged()
    onNameOfChanged: lookChanged()
    onTooltipOfChanged: lookChanged()

    // The kind and the row's member read, kept as script values: a table
    // asks them of every cell of every row, and a text property read from
    // script is a new string each time.
    readonly property var kindKey: kind
    readonly property var rowKey: role.length > 0 ? role : kind === "stock" ? "symbol" : null

    function valueOf(row) {
        if (!row)
            return null
        if (typeof value === "function")
            return value(row)
        return rowKey === null ? null : row[rowKey]
    }

    function textOf(row) {
        return textOfValue(valueOf(row))
    }

    // The text of a value read already (valueOf).
    function textOfValue(v) {
        switch (kindKey) {
        case "ltp": return DeskFormat.price(v)
        case "change": return v === null || v === undefined ? "" : DeskFormat.percent(v, 2, true)
        case "volume": return v === null || v === undefined || v === 0 ? "-" : DeskFormat.compact(v, 2)
        case "turnover": return v === null || v === undefined || v === 0 ? "-" : DeskFormat.rupees(v, 2)
        case "number": return typeof format === "function" ? format(v) : DeskFormat.signedNumber(v, 2)
        default: return v === null || v === undefined ? "" : String(v)
        }
    }

    label: ({ stock: "Stock", ltp: "LTP", change: "Change", volume: "Vol", turnover: "Turnover", gap: "" })[kind] ?? ""
    width: ({ stock: -1, ltp: 92, change: 92, volume: 92, turnover: 104, text: -1, gap: 16 })[kind] ?? 90
    flex: kind === "stock" ? 3 : kind === "text" ? 2 : 1
    numeric: ["ltp", "change", "number", "volume", "turnover", "tag"].indexOf(kind) >= 0
    // A field of the row sorts by itself, without a script call per row.
    readonly property bool keyIsField: typeof value !== "function" && rowKey !== null
        && ["text", "tag", "word", "signal", "gap"].indexOf(kind) < 0
    sortRole: keyIsField ? rowKey : ""
    sortKey: kind === "gap" || keyIsField ? undefined : (row => {
        const v = scanColumn.valueOf(row)
        const k = scanColumn.kindKey
        return (k === "text" || k === "tag" || k === "word" || k === "signal") && (v === "" || v === null)
            ? null : v
    })
    // Cells of the same drawing pass between columns when the columns change.
    // A stock with a trailing item is drawn by the QML cell, so it is a type of its own.
    cellType: kind === "stock" && trailing !== null ? "scan-stock-trailing"
        : ["stock", "change", "tag", "signal", "word", "gap"].indexOf(kind) >= 0 ? "scan-" + kind : "scan-text"
    // The C++ cell draws every kind but words and a stock with a trailing
    // item, which the QML cell draws.
    cell: kind === "word" || (kind === "stock" && trailing !== null) ? drawnCell : itemCell
    // A table row makes the C++ cells in C++, without the component.
    cellMaker: cell === itemCell ? itemMaker : null
    // The kit's cells take the box's width and align their own content.
    cellFills: cell === itemCell || cell === drawnCell
    readonly property DeskScanCellMaker itemMaker: DeskScanCellMaker {}
    readonly property Component itemCell: Component {
        DeskScanCellItem {
            column: scanColumn
        }
    }
    readonly property Component drawnCell: Component {
        DeskScanCell {
            column: scanColumn
        }
    }
}
