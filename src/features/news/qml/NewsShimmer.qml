import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A card-shaped placeholder whose blocks shimmer every 1.2 s: featured, a
// 16:9 block above three text bars; compact, the bars beside a square block.
Rectangle {
    id: shimmer
    property bool featured: false
    readonly property real pad: DesignMetrics.w(12)
    readonly property alias period: sweep.period
    implicitHeight: featured ? width * 9 / 16 + DesignMetrics.w(92) : DesignMetrics.w(108)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    clip: true

    AppShimmer {
        id: sweep
        objectName: "newsShimmerSweep"
        anchors.fill: parent
        period: 1200
        baseColor: Qt.alpha(AppColors.textTertiary, 0.14)
        highlightColor: Qt.alpha(AppColors.textTertiary, 0.26)

        Rectangle {
            objectName: "newsShimmerPicture"
            visible: shimmer.featured
            width: parent.width
            height: width * 9 / 16
        }
        Column {
            x: shimmer.pad
            y: shimmer.featured ? parent.width * 9 / 16 + shimmer.pad : shimmer.pad
            width: parent.width - 2 * shimmer.pad - (shimmer.featured ? 0 : DesignMetrics.w(94))
            spacing: DesignMetrics.w(10)
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    width: index === 2 ? parent.width * 0.6 : parent.width
                    height: DesignMetrics.w(12)
                    radius: height / 2
                }
            }
        }
        Rectangle {
            objectName: "newsShimmerSquare"
            visible: !shimmer.featured
            anchors.right: parent.right
            anchors.rightMargin: shimmer.pad
            y: shimmer.pad
            width: DesignMetrics.w(84)
            height: width
            radius: DesignMetrics.w(12)
        }
    }
}
