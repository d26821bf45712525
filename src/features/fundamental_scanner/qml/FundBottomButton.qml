import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A flat button of the range sheet: brand green, or the card colour with a
// border when secondary.
Rectangle {
    id: button

    property string label
    property bool secondary: false

    signal pressed()

    implicitHeight: DesignMetrics.w(48)
    radius: DesignMetrics.w(14)
    color: secondary ? AppColors.card : AppColors.brandGreen
    border.color: secondary ? AppColors.border : AppColors.brandGreen
    opacity: enabled ? 1 : 0.5

    AppText {
        anchors.centerIn: parent
        text: button.label
        style: AppTextStyle.base.size(14).weight(600).color(button.secondary ? AppColors.textSecondary : "white")
    }
    TapHandler { enabled: button.enabled; onTapped: button.pressed() }
}
