import QtQuick
import Tessaron.Desk

// One row of a grouped list: its content, with a hairline above it unless
// it is the first, inset past the rows' icon column.
Item {
    id: row

    property bool first: true
    default property alias content: holder.data

    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: row.width
        height: row.height
    }
    Rectangle {
        visible: !row.first
        x: 38
        width: row.width - x
        height: 1
        color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
    }
}
