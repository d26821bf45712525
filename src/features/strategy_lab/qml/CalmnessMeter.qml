import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// How calm a stock is from its yearly swing: full and green when calm.
StrategyBarPainter {
    id: meter

    property real swingPct: 0
    property real calmPct: 8
    property real wildPct: 40

    readonly property real calmness: StrategyCharts.calmness(swingPct, calmPct, wildPct)
    readonly property string tone: StrategyCharts.calmnessTone(calmness)

    implicitHeight: DesignMetrics.w(8)
    fraction: calmness
    bar: tone === "gain" ? AppColors.gain : tone === "amber" ? "#C98F0A" : AppColors.loss
    track: Qt.alpha(AppColors.textTertiary, 0.16)
    Accessible.ignored: true
}
