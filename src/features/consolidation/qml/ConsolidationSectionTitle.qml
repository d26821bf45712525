import QtQuick
import Tessaron.Core
import Tessaron.Theme

Row {
    property string icon
    property string title
    spacing: DesignMetrics.w(6)
    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.icon; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
    AppText { text: parent.title; style: AppTextStyle.text13SemiBold.textPrimary }
}
