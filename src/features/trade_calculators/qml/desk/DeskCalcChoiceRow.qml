import QtQuick
import Tessaron.Desk

// One choice row of a calculator: the label and a dense segmented control.
DeskToolFormRow {
    id: row
    property var values: []
    property var selected
    property var labelOf: (value) => String(value)
    property var changeAction: null

    DeskSegmented {
        objectName: "deskCalcChoice_" + row.label
        dense: true
        values: row.values
        selected: row.selected
        labelOf: row.labelOf
        changeAction: row.changeAction
    }
}
