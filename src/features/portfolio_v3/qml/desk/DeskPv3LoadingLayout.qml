import QtQuick
import Tessaron.Desk

// The page's shape while the portfolio list loads: a side column of bars, a
// divider, and the main column's figures bar above the skeleton panels.
Item {
    id: layout
    objectName: "deskPv3Loading"
    readonly property bool showSide: width >= 720

    Rectangle {
        id: side
        visible: layout.showSide
        width: visible ? 236 : 0
        height: parent.height
        color: DeskPalette.surface
        Column {
            x: 16
            y: 20
            width: parent.width - 32
            spacing: 12
            DeskSkeleton { width: 90; height: 12; radius: 6 }
            Repeater {
                model: 3
                DeskSkeleton { required property int index; width: side.width - 32 - index * 28; height: 28; radius: 8 }
            }
            Item { width: 1; height: 12 }
            DeskSkeleton { width: 70; height: 12; radius: 6 }
            Repeater {
                model: 4
                DeskSkeleton { required property int index; width: side.width - 32 - index * 22; height: 24; radius: 8 }
            }
        }
    }
    Rectangle {
        visible: layout.showSide
        x: side.width
        width: 1
        height: parent.height
        color: DeskPalette.border
    }
    Column {
        x: side.width + (layout.showSide ? 1 : 0) + 16
        y: 16
        width: parent.width - x - 16
        spacing: 16
        clip: true
        DeskSkeleton { width: parent.width; height: 96; radius: 12 }
        DeskPv3SkeletonPanels { width: parent.width }
    }
}
