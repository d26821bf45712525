import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PriceVolume

// The day's change: a trend icon and the signed percent, both in its colour.
Row {
    property real percent: 0
    readonly property color tone: percent >= 0 ? AppColors.gain : AppColors.loss

    spacing: DesignMetrics.w(4)
    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.percent >= 0 ? "trending-up" : "trending-down"; size: DesignMetrics.sp(14); color: parent.tone }
    AppText { objectName: "pvaChangeText"; anchors.verticalCenter: parent.verticalCenter; text: PvaKit.signedPct(parent.percent); style: AppTextStyle.text13Bold.color(parent.tone) }
}
