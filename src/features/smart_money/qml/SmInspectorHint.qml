import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The inspector with no row to show: while loading a still placeholder in
// the quick view's shape, else "Nothing selected".
Item {
    id: hint
    objectName: "smInspectorHint"

    property bool loading: false

    Column {
        objectName: "smInspectorSkeleton"
        visible: hint.loading
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        Row {
            spacing: 10
            DeskSkeleton { width: 36; height: 36; radius: 8 }
            Column {
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                DeskSkeleton { width: 90; height: 12 }
                DeskSkeleton { width: 150; height: 10 }
            }
        }
        DeskSkeleton { width: 120; height: 22 }
        DeskSkeleton { width: parent.width; height: 6 }
        DeskSkeleton { width: parent.width; height: 210; radius: 10 }
        DeskSkeleton { width: parent.width; height: 120; radius: 10 }
    }

    DeskEmpty {
        objectName: "smNothingSelected"
        visible: !hint.loading
        anchors.centerIn: parent
        width: parent.width
        compact: true
        icon: "mouse-pointer-click"
        title: "Nothing selected"
    }
}
