import QtQuick
import Tessaron.Desk

// One number row of a calculator: the label and a 156-wide box.
DeskToolFormRow {
    id: row
    property var value: null
    property var changeAction: null
    property string suffix: ""
    property bool decimal: true

    DeskToolFormField {
        objectName: "deskCalcBox_" + row.label
        value: row.value
        changeAction: row.changeAction
        suffix: row.suffix
        decimal: row.decimal
        Accessible.name: row.label
    }
}
