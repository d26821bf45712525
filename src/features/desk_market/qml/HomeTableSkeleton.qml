import QtQuick
import Tessaron.Desk

// What a dashboard panel shows while it loads: `count` placeholder rows.
Item {
    property int count: 6

    clip: true
    DeskSkeletonRows {
        x: 16
        y: 6
        width: parent.width - 32
        count: parent.count
        rowHeight: 38
    }
}
