import QtQuick
import Tessaron.Kit
import Tessaron.Desk

// The desktop stock page before its record: the loaded page's outline.
Rectangle {
    objectName: "deskStockLoading"
    color: DeskPalette.background

    Column {
        anchors.fill: parent
        Rectangle {
            width: parent.width
            height: 130
            color: DeskPalette.surface
            Row {
                x: 20
                y: 16
                spacing: 12
                DeskSkeleton { width: 42; height: 42 }
                Column {
                    spacing: 8
                    DeskSkeleton { width: 120; height: 18 }
                    DeskSkeleton { width: 220; height: 11 }
                }
            }
            Row {
                x: 20
                y: 78
                spacing: 16
                DeskSkeleton { width: 180; height: 30 }
                DeskSkeleton { width: parent.parent.width - 40 - 196; height: 30 }
            }
        }
        Rectangle {
            width: parent.width
            height: 40
            color: DeskPalette.surface
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.border }
        }
        Row {
            x: 16
            topPadding: 16
            spacing: 16
            DeskPanel {
                width: parent.parent.width - 32 - 16 - 340
                title: "Price chart"
                Item {
                    objectName: "deskLoadingChart"
                    width: parent.width
                    height: 320
                    implicitHeight: 320
                    ProgressRing {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        strokeWidth: 2
                        color: DeskPalette.brandGreen
                    }
                }
            }
            DeskPanel {
                width: 340
                title: "Today's trading"
                DeskPanelSkeleton { width: parent.width; lines: 7 }
            }
        }
    }
}
