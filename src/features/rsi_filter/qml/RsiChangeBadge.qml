import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.RsiFilter

// The RSI move since the close: "flat" when it rounds to 0.0.
Row {
    property real change: 0
    readonly property var badge: RsiKit.changeBadge(change)
    readonly property color tone: badge.sign > 0 ? AppColors.gain : badge.sign < 0 ? AppColors.loss : AppColors.textTertiary
    spacing: 2
    AppIcon { visible: parent.badge.sign !== 0; name: "activity"; size: DesignMetrics.sp(9); color: parent.tone
              anchors.verticalCenter: parent.verticalCenter }
    AppText { objectName: "rsiChangeBadge"; text: parent.badge.text; style: AppTextStyle.text10Medium.color(parent.tone) }
}
