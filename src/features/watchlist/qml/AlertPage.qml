import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Watchlist

// "/alerts": every watchlist item with its alert on, over all lists. A tap
// edits the alert, a swipe to the right removes it, "Add Alert" puts a
// picked stock into the selected list with its alert.
AnimatedScaffold {
    id: page
    objectName: "alertPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }
    StockAlertsWatch { id: alertsWatch }
    WatchlistItemsWatch { id: itemsWatch }
    SelectedWatchlistWatch { id: selectionWatch }
    readonly property var alerts: alertsWatch.value

    // "Rs 12,34,567.50" for a price (a threshold is never negative), "5.00%"
    // for a change, "10,000" for a volume, or "N/A" without a value.
    function threshold(item) {
        if (!item.hasAlertValue)
            return "N/A"
        const value = Number(item.alertValue)
        if (item.alertType === "percentageChange")
            return DeskFormat.price(value) + "%"
        if (item.alertType === "volumeChange")
            return DeskFormat.whole(value)
        return "Rs " + DeskFormat.price(value)
    }

    title: "Stock Alert"
    body: !alerts || alerts.loading ? loadingBody
        : alerts.error !== "" ? errorBody
        : alerts.isEmpty ? emptyBody : listBody
    floatingActionButton: Component {
        AppButton { objectName: "addAlert"; label: "Add Alert"; icon: "plus"; onClicked: page.addAlert() }
    }

    property var sheetItem: null
    property bool sheetAdds: false
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; maxHeightRatio: 0.72 }
    }
    Component {
        id: alertSheet
        AlertSettingsSheet {
            item: page.sheetItem
            saveAction: (enabled, type, value) => page.sheetAdds ? page.saveNew(enabled, type, value)
                                                                 : page.saveEdit(enabled, type, value)
        }
    }
    // The answer's error sentence, shown; "" once stored.
    function report(answer) {
        const error = answer ?? ""
        if (error !== "")
            SnackBar.showErrorSnackBar(page, error)
        return error
    }
    function saveEdit(enabled, type, value) {
        return Tasks.promise(alerts.saveAlert(sheetItem.watchlistId, sheetItem.symbol, enabled, type, value)).then(report)
    }
    function saveNew(enabled, type, value) {
        const symbol = sheetItem.symbol
        return Tasks.promise(itemsWatch.value.add(symbol, sheetItem.stockName)).then(error => {
            if ((error ?? "") !== "")
                return report(error)
            const listId = selectionWatch.value ? selectionWatch.value.selectedId : ""
            if (listId === "")
                return Tasks.promise(alerts.refresh()).then(() => "")
            return Tasks.promise(alerts.saveAlert(listId, symbol, enabled, type, value)).then(report)
        })
    }
    function editAlert(item) {
        sheetItem = item
        sheetAdds = false
        sheetHost.createObject(page).presentWith(alertSheet)
    }
    function addAlert() {
        if (!activeRouter)
            return
        activeRouter.pushLocation("/select-stock").then(stock => {
            if (!stock)
                return
            page.sheetItem = { watchlistId: "", symbol: stock.symbol, stockName: stock.securityName ?? "",
                               alertEnabled: true, alertType: "none", hasAlertValue: false, alertValue: 0 }
            page.sheetAdds = true
            sheetHost.createObject(page).presentWith(alertSheet)
        })
    }
    function confirmRemove(item) {
        return AppDialogs.show(page, { title: "Remove Alert",
                                       message: "Are you sure you want to remove alert for " + item.symbol + "?",
                                       type: DialogType.Warning,
                                       primaryText: "Remove", onPrimary: d => d.closeWith(true),
                                       secondaryText: "Cancel", onSecondary: d => d.closeWith(false) })
    }

    Component { id: loadingBody; Item { BusyIndicator { objectName: "alertsLoading"; anchors.centerIn: parent; running: true } } }
    Component {
        id: errorBody
        Item {
            AppText {
                objectName: "alertsError"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: "Error: " + (page.alerts ? page.alerts.error : "")
            }
        }
    }
    Component {
        id: emptyBody
        Item {
            Column {
                objectName: "alertsEmpty"
                anchors.centerIn: parent
                spacing: 8
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "bell-off"; size: 56; color: AppColors.textSecondary }
                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No Alerts Set"; style: AppTextStyle.text16SemiBold }
                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Add alerts to get notified about price changes"; style: AppTextStyle.text13Regular.textSecondary }
            }
        }
    }
    Component {
        id: listBody
        Item {
            Row {
                id: header
                width: parent.width
                height: 36
                Repeater {
                    model: ["Symbol", "Type", "Threshold"]
                    AppText {
                        required property var modelData
                        required property int index
                        width: header.width / 3
                        height: header.height
                        leftPadding: 12; rightPadding: 12
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                        text: modelData
                        style: AppTextStyle.text12SemiBold.textSecondary
                    }
                }
            }
            Rectangle { anchors.top: header.bottom; width: parent.width; height: 1; color: AppColors.divider }
            ListView {
                id: list
                objectName: "alertRows"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.top: header.bottom
                anchors.topMargin: 1
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                // The last alerts scroll clear of the floating button.
                bottomMargin: page.floatingClearance
                model: page.alerts ? page.alerts.alerts : null
                delegate: SwipeDelegate {
                    id: row
                    required property var modelData
                    objectName: "alert_" + modelData.key
                    width: list.width
                    height: 48
                    onClicked: page.editAlert(modelData)
                    padding: 0
                    background: Rectangle {
                        color: row.pressed ? AppColors.surface : AppColors.background
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.divider }
                    }
                    swipe.left: Rectangle {
                        width: parent.width; height: parent.height
                        color: AppColors.danger
                        AppIcon { x: 16; anchors.verticalCenter: parent.verticalCenter; name: "trash-2"; size: 18; color: "white" }
                    }
                    swipe.onCompleted: page.confirmRemove(row.modelData).then(yes => {
                        if (yes === true)
                            page.alerts.removeAlertOf(row.modelData.watchlistId, row.modelData.symbol)
                        else
                            row.swipe.close()
                    })
                    contentItem: Row {
                        Repeater {
                            model: [row.modelData.symbol, row.modelData.alertTypeLabel, page.threshold(row.modelData)]
                            AppText {
                                required property var modelData
                                required property int index
                                width: row.width / 3
                                height: row.height
                                leftPadding: 12; rightPadding: 12
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                                textFormat: Text.PlainText
                                text: modelData
                                color: AppColors.textPrimary
                                style: AppTextStyle.text13Medium
                            }
                        }
                    }
                }
            }
        }
    }
}
