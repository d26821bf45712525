import QtQuick
import QtQuick.Controls
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.TargetAlerts

// "/target-alerts": the user's target and stop-loss alerts.
Page {
    id: root
    objectName: "targetAlertPage"
    background: Rectangle { color: AppColors.background }

    TargetAlertWatch { id: watch }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Target Alerts"
        toolbarHeight: 56
    }
}
