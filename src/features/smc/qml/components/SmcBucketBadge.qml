import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A row's signal class as a small rounded pill in its colour.
Rectangle {
    id: badge

    property string text
    property color tint: AppColors.brandGreen

    implicitWidth: label.implicitWidth + 2 * DesignMetrics.w(7)
    implicitHeight: label.implicitHeight + 2 * DesignMetrics.w(2)
    radius: height / 2
    color: AppColors.withOpacityFactor(tint, 0.13)
    border.width: 1
    border.color: AppColors.withOpacityFactor(tint, 0.35)

    AppText {
        id: label
        objectName: "bucketBadge"
        anchors.centerIn: parent
        text: badge.text
        style: AppTextStyle.text10Medium.color(badge.tint).letterSpacing(0.3)
    }
}
