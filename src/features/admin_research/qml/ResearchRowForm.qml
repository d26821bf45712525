import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar

// The sheet of one row over its parent sheet: the stock, then the row's
// fields. It writes nothing; a row that reads goes back through done().
Column {
    id: rowForm
    objectName: "researchRowForm"
    spacing: 12

    property var dialog
    property var editor: null
    // The row's stored form, {} for a new one, and its place (-1: append).
    property var row: ({})
    property int position: -1
    readonly property bool editing: position >= 0
    signal done(var row, int position)

    property var values: editor ? editor.openRow(row) : ({})
    property string symbol: values.symbol ?? ""
    property string stockName: values.name ?? ""
    property var choices: ({})
    property var problems: ({})

    function choice(key) { return choices[key] ?? values[key] ?? "" }
    function collect() {
        const out = { symbol: rowForm.symbol, name: rowForm.stockName }
        for (let i = 0; i < inputs.count; ++i) {
            const input = inputs.itemAt(i)
            out[input.field.key] = input.typed ? input.text : rowForm.choice(input.field.key)
        }
        return out
    }
    function submit() {
        const result = editor.readRow(collect())
        problems = result.problems ?? ({})
        if (result.ok) {
            rowForm.done(result.row, rowForm.position)
            if (rowForm.dialog)
                rowForm.dialog.closeWith(true)
        } else if (result.message) {
            SnackBar.showErrorSnackBar(rowForm, result.message)
        }
    }

    ResearchSheetHead {
        title: rowForm.editing ? "Edit Stock" : "Add Stock"
        onClosed: if (rowForm.dialog) rowForm.dialog.closeWith(false)
    }
    ResearchStockPicker {
        width: parent.width
        symbol: rowForm.symbol
        stockName: rowForm.stockName
        onPicked: (symbol, name) => {
            rowForm.symbol = symbol
            rowForm.stockName = name
        }
    }
    Flow {
        width: parent.width
        spacing: 10
        Repeater {
            id: inputs
            model: rowForm.editor ? rowForm.editor.rowFields() : []
            delegate: ResearchFieldInput {
                required property var modelData
                field: modelData
                width: modelData.half ? (rowForm.width - 10) / 2 : rowForm.width
                initial: rowForm.values[modelData.key] ?? ""
                chosen: typed ? "" : rowForm.choice(modelData.key)
                problem: rowForm.problems[modelData.key] ?? ""
                onChoose: value => {
                    const next = Object.assign({}, rowForm.choices)
                    next[modelData.key] = value
                    rowForm.choices = next
                }
                onSubmitted: rowForm.submit()
            }
        }
    }
    CustomButton {
        objectName: "saveRowButton"
        width: parent.width
        height: 48
        label: rowForm.editing ? "Update Stock" : "Add Stock"
        activeFocusOnTab: true
        onPressed: rowForm.submit()
        Keys.onReturnPressed: rowForm.submit()
    }
}
