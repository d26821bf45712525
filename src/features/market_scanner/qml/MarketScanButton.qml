import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// The sheets' buttons: solid brand green ("Apply"), or a ghost outline ("Reset").
Rectangle {
    id: button

    property string label
    property string icon
    property bool solid: true

    signal tapped()

    implicitHeight: DesignMetrics.w(42)
    radius: DesignMetrics.w(12)
    color: solid ? AppColors.brandGreen : "transparent"
    border.width: solid ? 0 : 1
    border.color: AppColors.border

    Row {
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: DesignMetrics.sp(15)
            color: button.solid ? "white" : AppColors.textSecondary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            style: AppTextStyle.text13SemiBold.color(button.solid ? "white" : AppColors.textSecondary)
        }
    }
    TapHandler { onTapped: button.tapped() }
}
