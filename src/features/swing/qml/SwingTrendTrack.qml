import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// The verdict's track: the marker slides from the middle to the trend's end
// over 900 ms; up and down trends light one pip per confirmation, four at most.
SwingTrackPlot {
    id: track

    property string trendKey: "unknown"
    property int confirmations: 0
    property real designHeight: 74

    readonly property real target: trendKey === "up" ? 1 : trendKey === "down" ? 0 : 0.5
    readonly property color tint: trendKey === "up" ? AppColors.gain
                                                    : trendKey === "down" ? AppColors.loss : AppColors.textSecondary

    implicitHeight: DesignMetrics.w(designHeight)
    trend: trendKey
    count: Math.max(0, Math.min(4, confirmations))
    trendColor: tint
    lineColor: AppColors.border
    cardColor: AppColors.card
    mutedColor: AppColors.textTertiary
    position: 0.5

    Component.onCompleted: position = target
    onTargetChanged: position = target
    Behavior on position {
        NumberAnimation { duration: 900; easing.type: Easing.Bezier; easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1] }
    }
}
