import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// Stop, price and target on one bar: the risk in red, the reward in green.
StrategyLadderPainter {
    implicitHeight: DesignMetrics.w(34)
    track: Qt.alpha(AppColors.textTertiary, 0.18)
    risk: AppColors.loss
    reward: AppColors.gain
    rim: AppColors.surface
    marker: AppColors.textPrimary
    unit: DesignMetrics.w(1)
    Accessible.ignored: true
}
