import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// How far the price sits from its trend line: the closer, the lower the dot.
// At the largest distance the dot rises past the top of the area, so the
// painter reaches a little above it.
Item {
    id: proximity

    property real distance: 0 // percent, either sign
    property bool rising: false
    property real maximum: 5

    readonly property color line: rising ? AppColors.gain : AppColors.textTertiary
    readonly property real overflow: DesignMetrics.w(8)

    implicitHeight: DesignMetrics.w(30)
    Accessible.ignored: true

    StrategyProximityPainter {
        objectName: "proximityPainter"
        y: -proximity.overflow
        width: proximity.width
        height: proximity.height + proximity.overflow
        overflow: proximity.overflow
        distance: proximity.distance
        maximum: proximity.maximum
        line: proximity.line
        marker: AppColors.brandGreen
        unit: DesignMetrics.w(1)
    }
}
