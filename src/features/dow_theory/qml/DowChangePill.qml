import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit

// The day's change with its arrow: gain from zero up, loss below.
Row {
    id: pill
    property real value: 0
    readonly property color tone: value >= 0 ? AppColors.gain : AppColors.loss
    spacing: DesignMetrics.w(4)
    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: pill.value >= 0 ? "arrow-up-right" : "arrow-down-right"; size: DesignMetrics.sp(13); color: pill.tone }
    AppText { objectName: "dowChange"; text: ScanKit.formatPercentage(pill.value); style: AppTextStyle.base.size(13).weight(700).color(pill.tone) }
}
