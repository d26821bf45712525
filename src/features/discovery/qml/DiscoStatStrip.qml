import QtQuick
import QtQuick.Layouts
import Tessaron.Desk

// A strip of stats sharing the width equally, 1-pixel dividers between.
Rectangle {
    id: strip

    default property alias content: row.data

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: DeskPalette.surface
    border.width: 1
    border.color: DeskPalette.border

    RowLayout {
        id: row
        x: 16
        y: 12
        width: strip.width - 32
        height: strip.height - 24
        spacing: 0
    }
    // Dividers at the boundaries of the shared width.
    Repeater {
        model: Math.max(0, row.visibleChildren.length - 1)
        delegate: Rectangle {
            required property int index
            x: 16 + (index + 1) * row.width / row.visibleChildren.length
            y: 12
            width: 1
            height: strip.height - 24
            color: DeskPalette.border
        }
    }
}
