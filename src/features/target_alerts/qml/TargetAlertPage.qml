import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.PushPermission
import Tessaron.TargetAlerts

// "/target-alerts": the user's target and stop-loss alerts grouped by stock,
// with their levels and how many were hit; add, edit, switch and delete. The
// desktop layout shows DesktopTargetAlertsPage instead.
Page {
    id: root
    objectName: "targetAlertPage"
    background: Rectangle { color: AppColors.background }

    readonly property var alerts: watch.value
    readonly property bool waiting: alerts === null || alerts.loading
    // Asked before an alert is created, changed or switched on.
    property var permissionGuard: path => permission.requireFor("targetAlerts", path)

    TargetAlertWatch { id: watch }
    NotificationPermissionHost { id: permission; page: root }

    TargetAlertActions {
        id: actions
        context: root
        alerts: root.alerts
        desktop: false
        permissionGuard: root.permissionGuard
        sheetHost: Component { AppBottomSheet { maxHeightRatio: 0.75 } }
        sheetBody: Component {
            AddTargetAlertSheet {
                existingAlert: actions.sheetArgs.existingAlert
                initialStock: actions.sheetArgs.initialStock
                initialPrices: actions.sheetArgs.initialPrices
                onSave: actions.sheetArgs.onSave
            }
        }
    }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DesktopTargetAlertsPage { permissionGuard: path => root.permissionGuard(path) }
    }

    Item {
        id: phone
        anchors.fill: parent
        visible: !root.DesktopLayout.isActive
        enabled: visible

        CustomAppBar {
            id: bar
            width: parent.width
            title: "Target Alerts"
            toolbarHeight: 56
        }

        Item {
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            BusyIndicator {
                objectName: "alertsLoading"
                anchors.centerIn: parent
                running: root.waiting
                visible: running
            }
            AppRefreshIndicator {
                anchors.fill: parent
                visible: !root.waiting
                refreshAction: () => root.alerts.refresh()
                ListView {
                    id: list
                    objectName: "alertsList"
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    readonly property bool showsAlerts: root.alerts !== null && root.alerts.error === "" && !root.alerts.isEmpty
                    anchors.fill: parent
                    boundsBehavior: Flickable.DragOverBounds
                    clip: true
                    spacing: DesignMetrics.w(12)
                    topMargin: DesignMetrics.w(12)
                    bottomMargin: DesignMetrics.w(88)
                    model: showsAlerts ? root.alerts.groups : []
                    delegate: TargetAlertGroupCard {
                        required property var modelData
                        x: DesignMetrics.w(16)
                        width: list.width - 2 * x
                        group: modelData
                        onEdit: alert => actions.edit(alert)
                        onToggle: alert => actions.toggle(alert)
                        onRemove: alert => actions.confirmDelete(alert)
                    }

                    Column {
                        objectName: "alertsError"
                        parent: list
                        visible: root.alerts !== null && root.alerts.error !== ""
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(10)
                        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.sp(40); color: AppColors.loss }
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Failed to load alerts"; style: AppTextStyle.text14SemiBold.textPrimary }
                        AppButton {
                            objectName: "alertsRetry"
                            anchors.horizontalCenter: parent.horizontalCenter
                            label: "Retry"
                            type: ButtonType.Text
                            onClicked: root.alerts.refresh()
                        }
                    }
                    EmptyStateWidget {
                        objectName: "alertsEmpty"
                        parent: list
                        anchors.fill: parent
                        visible: root.alerts !== null && root.alerts.error === "" && root.alerts.isEmpty
                        icon: "bell"
                        title: "No target alerts set"
                        message: "Set price targets and stoploss levels for your stocks to get notified instantly"
                    }
                }
            }
        }

        AppButton {
            objectName: "addAlert"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: DesignMetrics.w(16)
            label: "ADD ALERT"
            icon: "plus"
            onClicked: actions.add(null, [])
        }
    }
}
