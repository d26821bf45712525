import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Where a price sits between two lines: a track, a fill in the band's colour
// up to the marker, and the two ends named under it. The position is 0 to
// 100; values outside clamp to the ends. The box scanner draws a plain
// outlined track (filled: false) with its ends in its own colours.
Item {
    id: bar
    objectName: "scannerPositionBar"

    property real position: 0
    property color tone: AppColors.brandGreen
    property string lowLabel: "Bottom of channel"
    property string highLabel: "Top of channel"
    property color ringColor: AppColors.background
    property color lowColor: AppColors.gain
    property color highColor: AppColors.loss
    property color trackColor: AppColors.border
    property color trackBorderColor: "transparent"
    property real trackHeight: 6
    property bool filled: true

    readonly property real fraction: Math.max(0, Math.min(100, position)) / 100
    readonly property real markerX: Math.max(3, Math.min(width - 3, fraction * width))

    implicitHeight: 14 + DesignMetrics.w(5) + low.implicitHeight

    Rectangle {
        y: 7 - bar.trackHeight / 2; width: parent.width; height: bar.trackHeight; radius: 3
        color: bar.trackColor; border.width: bar.filled ? 0 : 1; border.color: bar.trackBorderColor
    }
    Rectangle {
        visible: bar.filled
        y: 7 - bar.trackHeight / 2; width: bar.markerX; height: bar.trackHeight; radius: 3
        color: AppColors.withOpacityFactor(bar.tone, 0.55)
    }
    Rectangle {
        objectName: "scannerPositionMarker"
        x: bar.markerX - 6
        y: 1
        width: 12; height: 12; radius: 6
        color: bar.tone
        border.width: 2
        border.color: bar.ringColor
    }
    AppText { id: low; y: 14 + DesignMetrics.w(5); text: bar.lowLabel; style: AppTextStyle.text10Regular.color(bar.lowColor) }
    AppText { anchors.right: parent.right; y: low.y; text: bar.highLabel; style: AppTextStyle.text10Regular.color(bar.highColor) }
}
