import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar

// The price-alert switch of a level: on only while on and enabled; a tap
// while disabled tells why instead of switching.
Rectangle {
    id: toggle
    objectName: "levelAlertToggle"

    property bool on: false
    property bool switchable: true
    property string disabledMessage: "Enter a price first to set an alert"
    signal toggled(bool value)

    readonly property bool shownOn: on && switchable
    implicitWidth: row.implicitWidth + DesignMetrics.w(16)
    implicitHeight: DesignMetrics.w(28)
    radius: height / 2
    color: shownOn ? Qt.alpha(AppColors.brandGreen, 0.14) : AppColors.container
    opacity: switchable ? 1 : 0.5
    Behavior on opacity { NumberAnimation { duration: 180 } }
    Behavior on color { ColorAnimation { duration: 180; easing.type: Easing.OutCubic } }
    Accessible.role: Accessible.Button
    Accessible.name: "Price alert"
    Accessible.checked: shownOn

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon { name: toggle.shownOn ? "bell-ring" : "bell"; size: DesignMetrics.sp(13); color: toggle.shownOn ? AppColors.brandGreen : AppColors.textTertiary }
        AppText { text: toggle.shownOn ? "Alert on" : "Alert"; style: AppTextStyle.text11SemiBold; color: toggle.shownOn ? AppColors.brandGreen : AppColors.textTertiary }
    }
    TapHandler {
        onTapped: {
            if (toggle.switchable)
                toggle.toggled(!toggle.shownOn)
            else
                SnackBar.showSnackBar(toggle, toggle.disabledMessage)
        }
    }
}
