import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// The small upper-case heading of a filter group: an icon and the text.
Row {
    property string icon: "sliders-horizontal"
    property string text

    spacing: DesignMetrics.w(6)

    AppIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: parent.icon
        size: DesignMetrics.sp(13)
        color: AppColors.textSecondary
    }
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: parent.text
        style: AppTextStyle.text11SemiBold.textTertiary.letterSpacing(1.1)
    }
}
