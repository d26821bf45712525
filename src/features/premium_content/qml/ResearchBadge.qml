import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small label on a tint of its colour: a breakout alert's risk or status.
Rectangle {
    id: badge

    property string text
    property color tone: AppColors.brandGreen

    implicitWidth: label.implicitWidth + DesignMetrics.w(12)
    implicitHeight: label.implicitHeight + DesignMetrics.w(6)
    width: implicitWidth
    height: implicitHeight
    radius: 4
    color: Qt.alpha(tone, 0.15)

    AppText { id: label; anchors.centerIn: parent; text: badge.text; style: AppTextStyle.base.size(10).weight(600).color(badge.tone) }
}
