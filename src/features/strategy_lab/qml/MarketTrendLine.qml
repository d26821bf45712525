import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The market's health day by day on a fixed 0 to 100 scale, full width.
StrategyTrendPainter {
    property bool healthy: false

    implicitHeight: DesignMetrics.w(64)
    line: healthy ? AppColors.gain : AppColors.loss
    guide: AppColors.border
    unit: DesignMetrics.w(1)
    Accessible.ignored: true
}
