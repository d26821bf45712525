import QtQuick
import Tessaron.Desk

// The inspector pane while the first data loads.
Column {
    objectName: "discoInspectorSkeleton"
    spacing: 14
    padding: 16

    Row {
        spacing: 10
        DeskSkeleton { width: 36; height: 36; radius: 10 }
        Column {
            spacing: 6
            anchors.verticalCenter: parent.verticalCenter
            DeskSkeleton { width: 70; height: 12 }
            DeskSkeleton { width: 140; height: 9 }
        }
    }
    DeskSkeleton { width: 150; height: 22 }
    DeskSkeleton { width: parent.width - 32; height: 32 }
    DeskSkeleton { width: parent.width - 32; height: 200 }
}
