import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small pill tag in its colour: the colour at 12 % inside, at 35 % around.
// It shows even when empty (a zone of unknown status); callers hide it.
Rectangle {
    id: tag

    property string text
    property color tint: AppColors.brandGreen

    implicitWidth: label.implicitWidth + DesignMetrics.w(14)
    implicitHeight: label.implicitHeight + DesignMetrics.w(6)
    radius: height / 2
    color: AppColors.withOpacityFactor(tint, 0.12)
    border.width: 1
    border.color: AppColors.withOpacityFactor(tint, 0.35)

    AppText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tag.width - DesignMetrics.w(14))
        text: tag.text
        elide: Text.ElideRight
        maximumLineCount: 1
        style: AppTextStyle.text10Bold.color(tag.tint).letterSpacing(0.2)
    }
}
