import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The tinted full-width button of preview sheets and empty states
// ("View full chart"), in `color` (brand green unless given).
Rectangle {
    id: button

    property string label
    property string icon
    property color tint: AppColors.brandGreen

    signal tapped()
    signal lightImpact()

    implicitWidth: parent ? parent.width : row.implicitWidth + 48
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(14)
    color: AppColors.withOpacityFactor(tint, press.pressed ? 0.22 : 0.14)
    border.width: 1
    border.color: AppColors.withOpacityFactor(tint, 0.30)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: DesignMetrics.sp(17)
            color: button.tint
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            style: AppTextStyle.base.size(14).weight(600).color(button.tint)
        }
    }
    TapHandler {
        id: press
        onTapped: {
            button.lightImpact()
            button.tapped()
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
