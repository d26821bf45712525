import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.PushPermission
import Tessaron.DeskFrame
import Tessaron.Home
import Tessaron.Watchlist
import Tessaron.DeskAlerts
import Tessaron.MarketTools

// "/stock-alerts": every stock alert switched on, over all the user's
// watchlists. A tap edits one, the bell switches it, a swipe removes it
// (the stock stays in its list); "ADD STOCK ALERT" puts a picked stock into
// the default list with its alert. The desktop layout shows
// DesktopStockAlertsPage instead.
Page {
    id: root
    objectName: "stockAlertsPage"
    background: Rectangle { color: AppColors.background }

    readonly property var alerts: alertsWatch.value
    readonly property bool waiting: alerts === null || (alerts.loading && alerts.isEmpty && alerts.error === "")
    readonly property bool failed: alerts !== null && alerts.error !== "" && !alerts.loading
    // Asked before an alert is switched on.
    property var permissionGuard: () => permission.requireFor("stockAlerts", "/stock-alerts")

    StockAlertsWatch { id: alertsWatch }
    StockAlertActionsWatch { id: actions }
    NotificationPermissionHost { id: permission; page: root }

    // "Rs 10,000.00" for a price, "5.00%" for a change, "5,00,00,000" for a
    // volume, or "-" without a value.
    function valueText(item) {
        if (!item.hasAlertValue)
            return "-"
        const value = Number(item.alertValue)
        if (item.alertType === "percentageChange")
            return DeskFormat.percent(value, 2, false)
        if (item.alertType === "volumeChange")
            return DeskFormat.whole(value)
        return DeskFormat.amount(value)
    }
    // A write's error sentence, shown while the page is; a promise of it for
    // the sheet, which stays open on a failure.
    function reported(task) {
        return Tasks.promise(task).then(answer => {
            const error = answer ?? ""
            if (error !== "" && root.visible)
                SnackBar.showErrorSnackBar(root, error)
            return error
        })
    }

    property var sheetItem: null
    property var sheetSave: null
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; maxHeightRatio: 0.72 }
    }
    Component {
        id: sheetBody
        AlertSettingsSheet { item: root.sheetItem; saveAction: (on, type, value) => root.sheetSave(on, type, value) }
    }
    function openSheet(item, save) {
        sheetItem = item
        sheetSave = save
        return sheetHost.createObject(root).presentWith(sheetBody)
    }

    Component { id: picker; StockSearchSheet {} }
    function addNewAlert() {
        picker.createObject(root).present().then(stock => {
            if (!stock || !root.visible)
                return
            const name = (stock.securityName ?? "") !== "" ? stock.securityName : (stock.companyName ?? "")
            const item = { watchlistId: "", symbol: stock.symbol, stockName: name, alertEnabled: true,
                           alertType: "none", hasAlertValue: false, alertValue: 0 }
            root.openSheet(item, (on, type, value) => {
                // A new alert is always on: the switch is not used.
                if (type === "none")
                    return ""
                return Tasks.promise(root.permissionGuard()).then(allowed => {
                    if (!allowed)
                        return ""
                    return root.reported(actions.value.addAlert(stock.symbol, name, type, value))
                })
            })
        })
    }
    function editAlert(item) {
        openSheet(item, (on, type, value) => {
            const save = () => root.reported(root.alerts.saveAlert(item.watchlistId, item.symbol, on, type, value))
            if (!on || type === "none")
                return save()
            return Tasks.promise(root.permissionGuard()).then(allowed => allowed ? save() : "")
        })
    }
    function toggleAlert(item) {
        const save = () => root.reported(root.alerts.saveAlert(item.watchlistId, item.symbol, !item.alertEnabled,
                                                               item.alertType, item.hasAlertValue ? item.alertValue : NaN))
        if (item.alertEnabled)
            return save()
        return Tasks.promise(root.permissionGuard()).then(allowed => allowed ? save() : "")
    }
    function confirmDeleteAlert(item) {
        return AppDialogs.show(root, { title: "Remove Alert",
                                       message: "Are you sure you want to remove alert for " + item.symbol + "?",
                                       type: DialogType.Warning,
                                       primaryText: "Remove", onPrimary: d => d.closeWith(true),
                                       secondaryText: "Cancel", onSecondary: d => d.closeWith(false) })
            .then(yes => {
                // Not waited for: the list reloads once it is done.
                if (yes === true)
                    root.alerts.removeAlertOf(item.watchlistId, item.symbol)
            })
    }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DesktopStockAlertsPage { canNotify: () => root.permissionGuard() }
    }

    CustomAppBar {
        id: bar
        visible: !root.DesktopLayout.isActive
        width: parent.width
        title: "Stock Alerts"
        toolbarHeight: 56
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !root.DesktopLayout.isActive

        BusyIndicator {
            objectName: "alertsLoading"
            anchors.centerIn: parent
            running: root.waiting
            visible: running
        }
        Column {
            objectName: "alertsError"
            anchors.centerIn: parent
            visible: root.failed
            spacing: 8
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "circle-x"; size: 44; color: AppColors.loss }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Failed to load alerts"; style: AppTextStyle.text14Medium }
            Button {
                objectName: "retry"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                text: "Retry"
                Accessible.name: "Retry"
                onClicked: root.alerts.refresh()
            }
        }
        Column {
            objectName: "alertsEmpty"
            anchors.centerIn: parent
            width: parent.width - 48
            visible: !root.waiting && !root.failed && root.alerts.isEmpty
            spacing: 10
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "bell-off"; size: 52; color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No stock alerts set"; style: AppTextStyle.text16SemiBold }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Add alerts to get notified when stocks reach your target price"
                style: AppTextStyle.text13Regular.textSecondary
            }
        }
        ListView {
            id: list
            objectName: "alertRows"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            visible: !root.waiting && !root.failed && !root.alerts.isEmpty
            clip: true
            bottomMargin: 88
            model: root.alerts ? root.alerts.alerts : null
            delegate: SwipeDelegate {
                id: row
                objectName: "alert_" + modelData.key
                required property var modelData
                width: list.width
                height: 64
                padding: 0
                Accessible.name: modelData.symbol + ", " + modelData.alertTypeLabel
                onClicked: root.editAlert(modelData)
                background: Rectangle {
                    color: row.pressed ? AppColors.surface : AppColors.background
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.divider }
                }
                swipe.left: Rectangle {
                    width: parent.width
                    height: parent.height
                    color: AppColors.loss
                    AppIcon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: "trash-2"; size: 20; color: "white" }
                }
                // The row always springs back; the dialog decides.
                swipe.onCompleted: {
                    const item = row.modelData
                    row.swipe.close()
                    root.confirmDeleteAlert(item)
                }
                contentItem: Item {
                    readonly property real free: width - 32 - bell.width - 12
                    Column {
                        x: 16
                        width: parent.free * 3 / 5
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText {
                            objectName: "alertSymbol"
                            width: parent.width
                            textFormat: Text.PlainText
                            text: row.modelData.symbol
                            elide: Text.ElideRight
                            style: AppTextStyle.text15SemiBold
                        }
                        AppText {
                            width: parent.width
                            text: row.modelData.alertTypeLabel
                            elide: Text.ElideRight
                            style: AppTextStyle.text12Regular.textSecondary
                        }
                    }
                    AppText {
                        objectName: "alertValue"
                        x: 16 + parent.free * 3 / 5
                        width: parent.free * 2 / 5
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        text: root.valueText(row.modelData)
                        elide: Text.ElideLeft
                        style: AppTextStyle.text14SemiBold
                    }
                    ToolButton {
                        id: bell
                        objectName: "alertBell"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        readonly property color tone: row.modelData.alertEnabled ? AppColors.brandGreen : AppColors.textSecondary
                        Accessible.name: row.modelData.alertEnabled ? "Switch off" : "Switch on"
                        background: Rectangle { radius: 10; color: AppColors.withOpacityFactor(bell.tone, 0.1) }
                        contentItem: AppIcon { name: row.modelData.alertEnabled ? "bell-ring" : "bell-off"; size: 18; color: bell.tone }
                        onClicked: root.toggleAlert(row.modelData)
                    }
                }
            }
        }
    }

    AppButton {
        objectName: "addStockAlert"
        visible: !root.DesktopLayout.isActive
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        label: "ADD STOCK ALERT"
        icon: "plus"
        onClicked: root.addNewAlert()
    }
}
