import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A word in a pill tinted with its colour.
Rectangle {
    id: badge
    property alias text: label.text
    property color tone: AppColors.textSecondary

    width: label.width + 2 * DesignMetrics.w(9)
    height: label.height + 2 * DesignMetrics.w(4)
    radius: DesignMetrics.w(10)
    color: Qt.alpha(tone, 0.14)
    border.width: 1
    border.color: Qt.alpha(tone, 0.40)
    AppText { id: label; anchors.centerIn: parent; style: AppTextStyle.base.size(10).weight(700).color(badge.tone) }
}
