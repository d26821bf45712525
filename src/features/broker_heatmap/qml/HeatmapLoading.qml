import QtQuick
import Tessaron.Desk

// The still skeleton of the heatmap's body while a period loads.
Item {
    Column {
        x: 20
        y: 16
        width: parent.width - 40
        spacing: 16
        DeskSkeleton { width: parent.width; height: 74 }
        Row {
            width: parent.width
            spacing: 16
            DeskSkeleton { width: (parent.width - 16) / 2; height: 300 }
            DeskSkeleton { width: (parent.width - 16) / 2; height: 300 }
        }
        DeskSkeletonRows { width: parent.width; count: 6 }
    }
}
