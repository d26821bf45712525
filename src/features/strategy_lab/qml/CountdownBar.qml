import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The days left before a deadline as a bar that empties, red when close.
StrategyBarPainter {
    id: countdown

    property int daysLeft: 0
    property int totalDays: 7

    readonly property string tone: StrategyCharts.deadlineTone(daysLeft)

    implicitHeight: DesignMetrics.w(8)
    fraction: totalDays > 0 ? Math.max(0, Math.min(totalDays, daysLeft)) / totalDays : 0
    bar: tone === "loss" ? AppColors.loss : tone === "gain" ? AppColors.gain : "#C98F0A"
    track: Qt.alpha(AppColors.textTertiary, 0.18)
    Accessible.ignored: true
}
