import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

// A switch over two or more labels whose indicator stands at `position`
// (0 to 1); a tapped label calls `onPicked` with its index.
Rectangle {
    id: segmented
    property var labels: []
    property real position: 0
    property var picked: null
    readonly property real segment: labels.length > 0 ? (width - 8) / labels.length : 0

    implicitHeight: DesignMetrics.w(38)
    radius: height / 2
    color: AppColors.surface
    border.width: 1
    border.color: AppColors.border

    Rectangle {
        objectName: "segmentIndicator"
        x: 4 + Math.max(0, Math.min(1, segmented.position)) * segmented.segment * (segmented.labels.length - 1)
        y: 4
        width: segmented.segment
        height: segmented.height - 8
        radius: height / 2
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
    }
    Row {
        x: 4
        y: 4
        Repeater {
            model: segmented.labels
            Pv3Pressable {
                required property int index
                required property string modelData
                objectName: "segment_" + modelData
                width: segmented.segment
                height: segmented.height - 8
                tapAction: () => { if (typeof segmented.picked === "function") segmented.picked(index) }
                Item {
                    width: segmented.segment
                    height: segmented.height - 8
                    AppText {
                        anchors.centerIn: parent
                        style: AppTextStyle.text13SemiBold.poppins
                        color: Math.round(segmented.position * (segmented.labels.length - 1)) === index
                               ? AppColors.textPrimary : AppColors.textTertiary
                        text: modelData
                    }
                }
            }
        }
    }
}
