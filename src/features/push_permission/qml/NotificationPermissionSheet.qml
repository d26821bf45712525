import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PushPermission

// Why a feature needs notifications, with the way to turn them on. Closes
// with "granted", "dismissed" or "sentToSettings"; re-reads the permission
// when the application comes back to the front, so a permission given in
// the system settings closes it by itself.
Item {
    id: sheet
    objectName: "notificationPermissionSheet"

    property var dialog: null
    property var guard: null // NotificationPermissionGuard
    property string nudgeContext: "targetAlerts"
    // The permission state's name; "" until known.
    property string state: ""
    property bool busy: false
    readonly property var copy: guard ? guard.copyFor(nudgeContext) : ({ title: "", message: "", bullets: [], icon: "bell" })
    readonly property bool blocked: state === "permanentlyDenied"
    readonly property var life: ({ alive: true })

    implicitHeight: state === "" ? 160 : column.implicitHeight + 32
    Component.onCompleted: resolveState()
    Component.onDestruction: life.alive = false

    function close(result) {
        if (!life.alive)
            return
        life.alive = false
        if (dialog)
            dialog.closeWith(result)
    }
    function resolveState() {
        const life = sheet.life
        return Tasks.promise(guard.permissionState()).then(name => {
            if (life.alive) {
                if (name === "granted" || name === "provisional")
                    sheet.close("granted")
                else
                    sheet.state = name
            }
        })
    }
    function enable() {
        if (busy)
            return
        busy = true
        const life = sheet.life
        const current = state
        if (current === "permanentlyDenied") {
            guard.openSystemSettings().then(() => sheet.close("sentToSettings"))
            return
        }
        if (current === "granted" || current === "provisional") {
            close("granted")
            return
        }
        guard.requestPermission().then(allowed => {
            if (!life.alive)
                return
            if (allowed) {
                sheet.close("granted")
                return
            }
            sheet.busy = false
            sheet.resolveState()
        })
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive && sheet.state !== "")
                sheet.resolveState()
        }
    }

    BusyIndicator {
        objectName: "permissionLoading"
        anchors.centerIn: parent
        visible: sheet.state === ""
        running: visible
    }

    Column {
        id: column
        visible: sheet.state !== ""
        x: DesignMetrics.w(24)
        y: DesignMetrics.w(16)
        width: parent.width - 2 * x
        spacing: DesignMetrics.w(12)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(64)
            height: width
            radius: width / 2
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
            AppIcon { anchors.centerIn: parent; name: sheet.copy.icon; size: DesignMetrics.sp(28); color: AppColors.brandGreen }
        }
        AppText {
            objectName: "permissionTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.copy.title
            style: AppTextStyle.text18Bold.textPrimary
        }
        AppText {
            objectName: "permissionMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: sheet.blocked ? "Notifications are turned off for Tessaron. Turn them on in Settings so these alerts can reach you."
                                : sheet.copy.message
            style: AppTextStyle.text14Regular.textSecondary
        }
        Repeater {
            model: sheet.copy.bullets
            delegate: Row {
                required property string modelData
                spacing: DesignMetrics.w(8)
                width: column.width
                AppIcon { name: "check"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
                AppText {
                    objectName: "permissionBullet"
                    width: parent.width - DesignMetrics.w(24)
                    wrapMode: Text.WordWrap
                    text: modelData
                    style: AppTextStyle.text14Regular.textPrimary
                }
            }
        }
        AppButton {
            objectName: "permissionEnable"
            width: parent.width
            enabled: !sheet.busy
            label: sheet.busy ? "" : sheet.blocked ? "Open Settings" : sheet.copy.button
            onClicked: sheet.enable()
            BusyIndicator { anchors.centerIn: parent; width: 20; height: 20; running: sheet.busy; visible: running }
        }
        AppButton {
            objectName: "permissionLater"
            width: parent.width
            type: ButtonType.Text
            enabled: !sheet.busy
            label: "Maybe later"
            onClicked: sheet.close("dismissed")
        }
    }
}
