import QtQuick
import Tessaron.Desk

// Rows stacked full width on one faint rounded surface, a hairline between
// two rows that starts after their icon column.
Rectangle {
    id: group

    default property alias rows: column.data

    implicitHeight: column.implicitHeight
    height: implicitHeight
    radius: 8
    color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
    clip: true

    Column {
        id: column
        width: group.width
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                if (!(children[i] instanceof Repeater))
                    children[i].width = Qt.binding(() => column.width)
            }
        }
    }
}
