import QtQuick
import Tessaron.Desk

// A market table's frame with 12 placeholder rows while it loads.
DeskTableFrame {
    DeskSkeletonRows {
        x: 14
        y: 10
        width: parent.width - 28
        count: 12
    }
}
