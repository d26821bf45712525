import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The first load's placeholder: a summary panel and five tiles.
ScannerShimmer {
    id: skeleton

    property int rows: 5

    objectName: "trendingSkeleton"
    width: parent ? parent.width : 360

    Column {
        width: skeleton.width
        spacing: DesignMetrics.w(10)
        Rectangle {
            width: parent.width
            height: Math.max(150, summary.implicitHeight + 28)
            radius: DesignMetrics.w(16)
            color: AppColors.card
            border.color: AppColors.border
            Column {
                id: summary
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 12
                ScannerBone { width: 90; height: 10; radius: 5 }
                ScannerBone { height: 10; radius: 5 }
                Row {
                    width: parent.width
                    spacing: 10
                    ScannerBone { width: (parent.width - 10) / 2; height: 60; radius: 12 }
                    ScannerBone { width: (parent.width - 10) / 2; height: 60; radius: 12 }
                }
            }
        }
        Repeater {
            model: skeleton.rows
            Rectangle {
                width: skeleton.width
                height: Math.max(112, tileColumn.implicitHeight + 28)
                radius: DesignMetrics.w(16)
                color: AppColors.card
                border.color: AppColors.border
                Column {
                    id: tileColumn
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 10
                    Item {
                        width: parent.width
                        height: 40
                        ScannerBone { width: 40; height: 40; radius: 12 }
                        Column {
                            x: 50
                            spacing: 8
                            ScannerBone { width: 70; height: 13; radius: 6 }
                            ScannerBone { width: 140; height: 9; radius: 4 }
                        }
                        Column {
                            anchors.right: parent.right
                            spacing: 8
                            ScannerBone { anchors.right: parent.right; width: 60; height: 12; radius: 6 }
                            ScannerBone { anchors.right: parent.right; width: 44; height: 14; radius: 7 }
                        }
                    }
                    ScannerBone { width: 150; height: 16; radius: 8 }
                    ScannerBone { width: 160; height: 9; radius: 4 }
                }
            }
        }
    }
}
