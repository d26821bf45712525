import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// The last eight turns as a staircase drawn over 900 ms, named once nearly done.
SwingStepsPlot {
    property var turns: []

    implicitHeight: DesignMetrics.w(120)
    points: turns.length > 8 ? turns.slice(turns.length - 8) : turns
    gainColor: AppColors.gain
    lossColor: AppColors.loss
    progress: 0

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 900
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1]
    }
}
