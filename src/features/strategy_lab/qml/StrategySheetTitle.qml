import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// A section title of the stock sheet: an icon and a title on one line.
Row {
    property string icon
    property string title

    spacing: DesignMetrics.w(6)
    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.icon; size: DesignMetrics.sp(15); color: AppColors.textSecondary }
    AppText { anchors.verticalCenter: parent.verticalCenter; text: parent.title; style: AppTextStyle.text14SemiBold.textPrimary }
}
