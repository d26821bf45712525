import QtQuick
import Tessaron.Desk

// The first load of a results body: an optional header bar, then skeleton rows.
Column {
    id: loading
    objectName: "discoLoadingTable"

    property int rows: 8
    property bool header: true

    spacing: 0
    Item {
        width: parent.width
        height: 42
        visible: loading.header
        DeskSkeleton {
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 14
        }
    }
    DiscoTablePanel {
        width: parent.width
        height: loading.rows * 44 + 2
        DeskSkeletonRows {
            width: parent.width
            count: loading.rows
            rowHeight: 44
        }
    }
}
