import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The page's shape while the first answer loads: the kind pills, the signal
// tabs, the blurb, the filters and five signal cards.
ScannerShimmer {
    id: skeleton
    objectName: "dowSkeleton"

    // Where the surface and the card are one colour the border lights the sweep.
    baseColor: AppColors.card
    highlightColor: Qt.colorEqual(AppColors.surface, AppColors.card) ? AppColors.border
        : Qt.tint(AppColors.card, AppColors.withOpacityFactor(AppColors.textTertiary, 0.18))

    component SignalRowBone: Rectangle {
        id: card
        objectName: "dowSkeletonRow"
        width: parent ? parent.width : 0
        height: cardColumn.implicitHeight + 2 * DesignMetrics.w(14)
        radius: DesignMetrics.w(16)
        color: AppColors.card
        border.color: AppColors.border
        Column {
            id: cardColumn
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: card.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(14)
            Row {
                width: parent.width
                spacing: DesignMetrics.w(10)
                ScannerBone { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(8); height: width; radius: width / 2 }
                Column {
                    width: parent.width - DesignMetrics.w(8) - DesignMetrics.w(56) - 2 * parent.spacing
                    spacing: DesignMetrics.w(6)
                    ScannerBone { width: DesignMetrics.w(72); height: DesignMetrics.w(13); radius: 4 }
                    ScannerBone { width: DesignMetrics.w(140); height: DesignMetrics.w(10); radius: 4 }
                }
                ScannerBone { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(56); height: DesignMetrics.w(14); radius: 4 }
            }
            Row {
                objectName: "dowSkeletonCells"
                width: parent.width
                Repeater {
                    model: 3
                    Item {
                        width: cardColumn.width / 3
                        height: DesignMetrics.w(22)
                        ScannerBone { width: DesignMetrics.w(60); height: DesignMetrics.w(22); radius: 6 }
                    }
                }
            }
        }
    }

    Column {
        width: skeleton.width
        spacing: DesignMetrics.w(12)
        Row {
            objectName: "dowSkeletonKinds"
            spacing: DesignMetrics.w(8)
            Repeater { model: [80, 96, 72]; ScannerBone { required property int modelData; width: DesignMetrics.w(modelData); height: DesignMetrics.w(32); radius: DesignMetrics.w(18) } }
        }
        Row {
            objectName: "dowSkeletonTabs"
            spacing: DesignMetrics.w(8)
            Repeater { model: [104, 116, 92]; ScannerBone { required property int modelData; width: DesignMetrics.w(modelData); height: DesignMetrics.w(34); radius: DesignMetrics.w(12) } }
        }
        ScannerBone { width: DesignMetrics.w(240); height: DesignMetrics.w(11); radius: 4 }
        Row {
            spacing: DesignMetrics.w(10)
            Repeater { model: 2; ScannerBone { width: (skeleton.width - DesignMetrics.w(10)) / 2; height: DesignMetrics.w(48); radius: DesignMetrics.w(12) } }
        }
        Column {
            objectName: "dowSkeletonRows"
            width: parent.width
            spacing: DesignMetrics.w(10)
            Repeater { model: 5; SignalRowBone { } }
        }
    }
}
