import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A figure tile: a label bar over a value bar, the value in the gain colour
// when highlighted.
Rectangle {
    property bool highlighted: false

    height: DesignMetrics.w(20)
    radius: DesignMetrics.w(4)
    color: AppColors.surface
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.border, 0.6)

    Column {
        anchors.fill: parent
        anchors.margins: DesignMetrics.w(4)
        spacing: DesignMetrics.w(3)
        PreviewBar { width: parent.width; fraction: 0.6; thickness: 2; color: AppColors.textTertiary }
        PreviewBar {
            width: parent.width
            fraction: 0.9
            thickness: 3
            color: parent.parent.highlighted ? AppColors.gain : AppColors.textPrimary
        }
    }
}
