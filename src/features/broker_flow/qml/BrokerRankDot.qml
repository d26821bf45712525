import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A round badge with a list rank: the first three in the side's colour.
Rectangle {
    id: dot

    property int rank: 1
    property color tint: AppColors.brandGreen
    readonly property bool podium: rank >= 1 && rank <= 3

    implicitWidth: DesignMetrics.w(26)
    implicitHeight: implicitWidth
    radius: width / 2
    color: podium ? AppColors.withOpacityFactor(tint, 0.16) : AppColors.withOpacityFactor(AppColors.textTertiary, 0.12)

    AppText {
        anchors.centerIn: parent
        text: dot.rank
        style: AppTextStyle.base.size(11).weight(700).color(dot.podium ? dot.tint : AppColors.textSecondary)
    }
}
