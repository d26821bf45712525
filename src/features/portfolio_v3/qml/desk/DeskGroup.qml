import QtQuick
import Tessaron.Desk

// A faint rounded panel stacking its children with 1-pixel dividers between them.
//   DeskGroup { DeskKeyValue { label: "Units"; value: "150" } DeskKeyValue { ... } }
Rectangle {
    id: group
    default property alias rows: column.data

    implicitHeight: column.implicitHeight + 4
    radius: 10
    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0.06, 0.09, 0.16, 0.05)
    border.color: DeskPalette.border
    border.width: 1

    Column {
        id: column
        y: 2
        width: parent.width
    }
    // A divider above every shown row but the first.
    readonly property var dividerYs: {
        const ys = []
        let first = true
        for (let i = 0; i < column.children.length; ++i) {
            const item = column.children[i]
            if (!item.visible || item.height <= 0)
                continue
            if (!first)
                ys.push(item.y)
            first = false
        }
        return ys
    }
    Repeater {
        model: group.dividerYs
        Rectangle {
            required property var modelData
            x: 12
            width: group.width - 24
            height: 1
            y: 2 + modelData
            color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
        }
    }
}
