import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small text on a tint of its own colour (10 % opacity).
Rectangle {
    id: tag

    property string text
    property color tone: AppColors.brandGreen
    property int weight: 500
    property real textSize: 10

    implicitWidth: label.implicitWidth + DesignMetrics.w(16)
    implicitHeight: label.implicitHeight + DesignMetrics.w(6)
    radius: DesignMetrics.w(6)
    color: Qt.alpha(tag.tone, 0.1)

    AppText {
        id: label
        anchors.centerIn: parent
        text: tag.text
        style: AppTextStyle.base.size(tag.textSize).weight(tag.weight).color(tag.tone)
    }
}
