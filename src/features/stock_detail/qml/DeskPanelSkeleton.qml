import QtQuick
import Tessaron.Desk

// Placeholder lines of a panel body. Widths follow the line's index, so the
// placeholder keeps its shape from one rebuild to the next.
Column {
    id: skeleton
    objectName: "deskPanelSkeleton"

    property int lines: 0

    function leftWidth(i) { return 80 + (23 * i) % 50 }
    function rightWidth(i) { return 50 + (17 * i) % 30 }

    Repeater {
        model: skeleton.lines
        Item {
            required property int index
            width: skeleton.width
            height: 28
            DeskSkeleton {
                objectName: "skeletonLeft"
                anchors.verticalCenter: parent.verticalCenter
                width: skeleton.leftWidth(parent.index)
                height: 10
                radius: 6
            }
            DeskSkeleton {
                objectName: "skeletonRight"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: skeleton.rightWidth(parent.index)
                height: 10
                radius: 6
            }
        }
    }
}
