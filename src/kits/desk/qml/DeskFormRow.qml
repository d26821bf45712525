import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One row of a form group: the label in a column of labelWidth, the field
// (the first child) filling the rest and an optional toggle after it. A
// topAligned row lines its label up with the first line of a tall field.
//   DeskFormRow { label: "Entry"; DeskFormField { numeric: true; decimal: true }
//                 toggle: DeskFormToggle { icon: "lock"; tapAction: () => {} } }
Item {
    id: row

    property string label
    property real labelWidth: 112
    property bool topAligned: false
    property Item toggle: null
    default property alias field: fieldHolder.data

    readonly property Item fieldItem: fieldHolder.children.length > 0 ? fieldHolder.children[0] : null
    readonly property real _toggleSpace: toggle !== null ? 10 + toggle.width : 0
    readonly property real _labelHeight: labelText.implicitHeight + (topAligned ? 8 : 0)
    readonly property real _contentHeight: Math.max(_labelHeight, fieldItem ? fieldItem.implicitHeight : 0,
                                                    toggle !== null ? toggle.height : 0)

    implicitWidth: 14 + labelWidth + (fieldItem ? fieldItem.implicitWidth : 0) + _toggleSpace + 14
    implicitHeight: Math.max(50, _contentHeight + 16)

    // Centred rows centre every item in the row; top-aligned ones start
    // them all at the top inset.
    function _top(itemHeight) {
        return topAligned ? 8 : (height - itemHeight) / 2
    }

    AppText {
        id: labelText
        objectName: "deskFormRowLabel"
        x: 14
        y: row._top(row._labelHeight) + (row.topAligned ? 8 : 0)
        width: row.labelWidth
        text: row.label
        style: DeskText.body
        wrapMode: Text.WordWrap
    }

    Item {
        id: fieldHolder
        x: 14 + row.labelWidth
        y: row._top(height)
        width: Math.max(0, row.width - x - 14 - row._toggleSpace)
        height: row.fieldItem ? row.fieldItem.implicitHeight : 0
    }

    Item {
        id: toggleHolder
        x: row.width - 14 - width
        y: row._top(height)
        width: row.toggle !== null ? row.toggle.width : 0
        height: row.toggle !== null ? row.toggle.height : 0
        children: row.toggle !== null ? [row.toggle] : []
    }

    Binding {
        target: row.fieldItem
        when: row.fieldItem !== null
        property: "width"
        value: fieldHolder.width
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: row.fieldItem
        when: row.fieldItem !== null
        property: "height"
        value: fieldHolder.height
        restoreMode: Binding.RestoreNone
    }
    // The label names the field for assistive technology.
    Binding {
        target: row.fieldItem
        property: "accessibleName"
        value: row.label
        when: row.fieldItem !== null && row.label !== "" && "accessibleName" in row.fieldItem
    }
}
