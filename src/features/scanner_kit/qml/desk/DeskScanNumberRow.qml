import QtQuick
import Tessaron.Desk
import Tessaron.ScannerKit

// A row of numeric filter inputs side by side, 8 px apart. Each field's
// change reaches its changeAction 650 ms after the user's last keystroke in
// it, with the number or null; fields pause independently, and changes still
// waiting when the row goes are dropped.
//   DeskScanNumberRow { fields: [
//       { label: "Min", value: page.min, hint: "Any", decimal: true, changeAction: v => page.setMin(v) },
//       { label: "Max", value: page.max, suffix: "%", changeAction: v => page.setMax(v) } ] }
Item {
    id: numberRow

    property var fields: []
    // The heading just above the row (a sub-label, the switch that shows
    // it): a reader hears each field after it ("Spike size, Custom").
    readonly property string headingAbove: {
        const siblings = parent ? parent.children : []
        let heading = ""
        for (let i = 0; i < siblings.length && siblings[i] !== numberRow; ++i) {
            if (typeof siblings[i].headingText === "string")
                heading = siblings[i].headingText
        }
        return heading
    }

    implicitHeight: fieldRow.implicitHeight

    DeskScanDebounce {
        id: debounce
        onSettled: (position, value) => {
            // The page may have rebuilt the row with fewer fields: nothing to tell.
            const field = numberRow.fields[position]
            if (field && typeof field.changeAction === "function")
                field.changeAction(value)
        }
    }

    Row {
        id: fieldRow
        width: parent.width
        spacing: 8

        Repeater {
            model: numberRow.fields.length
            delegate: DeskNumberField {
                required property int index
                readonly property var field: numberRow.fields[index] ?? ({})
                objectName: "scanNumber" + index
                width: (fieldRow.width - 8 * (numberRow.fields.length - 1)) / numberRow.fields.length
                label: field.label ?? ""
                accessibleName: numberRow.headingAbove !== "" && label !== "" ? numberRow.headingAbove + ", " + label : ""
                hint: field.hint ?? ""
                suffix: field.suffix ?? ""
                decimal: field.decimal === true
                value: field.value ?? null
                changeAction: v => debounce.edited(index, v)
            }
        }
    }
}
