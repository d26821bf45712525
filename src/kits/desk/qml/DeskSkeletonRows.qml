import QtQuick
import Tessaron.Desk

// A ready-made list of placeholder rows: a square, two lines of varying width
// and a short block at the end, rowHeight tall each, stacked without gaps.
//   DeskSkeletonRows { width: parent.width; count: 8 }
Column {
    id: root

    property int count: 0
    property real rowHeight: 40

    Repeater {
        model: root.count

        Item {
            id: row
            required property int index
            width: root.width
            height: root.rowHeight

            DeskSkeleton {
                id: block
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 8
            }

            Column {
                anchors.left: block.right
                anchors.leftMargin: 10
                anchors.right: tail.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                DeskSkeleton { objectName: "firstLine" + row.index; width: 70 + (13 * row.index) % 40; height: 10; radius: 6 }
                DeskSkeleton { objectName: "secondLine" + row.index; width: 110 + (29 * row.index) % 60; height: 8; radius: 6 }
            }

            DeskSkeleton {
                id: tail
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 54
                height: 10
                radius: 6
            }
        }
    }
}
