import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Ipo

// Applying for one open issue with several saved MeroShare logins at once:
// pick the logins, a quantity each, submit, and read the outcome per login.
ColumnLayout {
    id: sheet
    objectName: "applySheet"

    property var issue: null
    property var dialog: null

    readonly property var apply: applyWatch.value
    readonly property string phase: apply ? apply.state : "idle"
    readonly property bool inFlight: phase === "submitting"
    // The saved logins could not be read: said so, never "No MeroShare accounts saved".
    readonly property bool loginsFailed: logins.value !== null && logins.value.phase === "failed"

    spacing: 12

    // No symbol at all until the sheet has its issue, which its opener gives
    // once it is made: an empty one is a fault of the watch.
    ApplyWatch { id: applyWatch }
    Binding {
        target: applyWatch
        property: "symbol"
        value: sheet.issue ? sheet.issue.symbol : ""
        when: sheet.issue !== null && sheet.issue !== undefined
        restoreMode: Binding.RestoreNone
    }
    MeroShareLoginsWatch { id: logins }
    ApplyHistoryWatch { id: history }
    IpoLinksWatch { id: links }
    AppRouterWatch { id: appRouter }

    ApplySheetModel {
        id: accountsModel
        objectName: "sheetModel"
        minApplyUnits: sheet.issue ? sheet.issue.minApplyUnits : 0
        maxApplyUnits: sheet.issue ? sheet.issue.maxApplyUnits : 0
        issuePrice: sheet.issue ? sheet.issue.issuePrice : ""
    }

    function loadAccounts() {
        if (logins.value && logins.value.loaded)
            logins.value.fillSheet(accountsModel)
    }
    Connections {
        target: logins.value
        function onStateChanged() { sheet.loadAccounts() }
    }
    Connections {
        target: logins
        function onValueChanged() { sheet.loadAccounts() }
    }
    Component.onCompleted: loadAccounts()
    onApplyChanged: if (apply && history.value && issue) history.value.follow(apply, issue.company)
    Connections {
        target: history
        function onValueChanged() { if (sheet.apply && history.value && sheet.issue) history.value.follow(sheet.apply, sheet.issue.company) }
    }

    function close() {
        if (dialog)
            dialog.close()
    }
    // The vault's login sheet on an incomplete login; saving reloads the accounts.
    property var fixing: null
    function fixLogin(credId) {
        const found = logins.value ? logins.value.logins.filter(login => login.credId === credId) : []
        if (found.length === 0)
            return
        fixing = found[0]
        const host = sheet.Window.window ? sheet.Window.window.contentItem : sheet
        loginSheetHost.createObject(host, { destroyOnClose: true }).presentWith(loginSheetBody)
    }
    Component { id: loginSheetHost; AppBottomSheet { maxHeightRatio: 0.92 } }
    Component { id: loginSheetBody; MeroShareSheet { logins: logins.value; Component.onCompleted: existing = sheet.fixing } }

    function openRoute(location) {
        close()
        if (appRouter.value)
            appRouter.value.pushLocation(location)
    }

    // Header
    RowLayout {
        Layout.fillWidth: true
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText { objectName: "sheetTitle"; text: "Apply for " + (sheet.issue ? sheet.issue.symbol : ""); style: AppTextStyle.text18Bold }
            AppText { Layout.fillWidth: true; text: sheet.issue ? sheet.issue.company : ""; style: AppTextStyle.text13Medium.textSecondary; elide: Text.ElideRight }
            AppText {
                objectName: "priceLine"
                text: sheet.issue ? "Issue Price " + sheet.issue.priceText
                                    + (sheet.issue.minApplyUnits > 0 ? "  ·  Min " + sheet.issue.minApplyUnits + " units" : "") : ""
                style: AppTextStyle.text12Medium.textTertiary
            }
        }
        ToolButton {
            objectName: "closeSheet"
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            onClicked: sheet.close()
        }
    }
    Rectangle { Layout.fillWidth: true; height: 1; color: AppColors.divider }

    // The picker
    BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        visible: (sheet.phase === "idle" || sheet.inFlight) && accountsModel.loading && !sheet.loginsFailed
        running: visible
    }
    ErrorStateWidget {
        objectName: "loginsFailed"
        Layout.fillWidth: true
        Layout.preferredHeight: 220
        visible: (sheet.phase === "idle" || sheet.inFlight) && sheet.loginsFailed && accountsModel.accounts.length === 0
        title: "Couldn't read your saved logins"
        message: logins.value ? logins.value.error : ""
        retryable: true
        onRetry: logins.value.refresh()
    }
    ColumnLayout {
        objectName: "emptyAccounts"
        Layout.fillWidth: true
        visible: (sheet.phase === "idle" || sheet.inFlight) && !accountsModel.loading && accountsModel.accounts.length === 0
                 && !sheet.loginsFailed
        spacing: 8
        AppIcon { Layout.alignment: Qt.AlignHCenter; name: "key-round"; size: 40; color: AppColors.textTertiary }
        AppText { Layout.alignment: Qt.AlignHCenter; text: "No MeroShare accounts saved"; style: AppTextStyle.text15SemiBold }
        AppText { Layout.alignment: Qt.AlignHCenter; text: "Add at least one to enable auto-apply."; style: AppTextStyle.text13Regular.textSecondary }
        AppButton {
            objectName: "addLogin"
            Layout.alignment: Qt.AlignHCenter
            label: "Add MeroShare login"
            icon: "plus"
            onClicked: sheet.openRoute("/credentials")
        }
    }
    ColumnLayout {
        objectName: "picker"
        Layout.fillWidth: true
        visible: (sheet.phase === "idle" || sheet.inFlight) && !accountsModel.loading && accountsModel.accounts.length > 0
        spacing: 8
        AppText { text: "Choose accounts"; style: AppTextStyle.text15SemiBold }
        AppText { text: "Tap to select. Edit the quantity per account."; style: AppTextStyle.text12Regular.textSecondary }
        Repeater {
            model: accountsModel.accounts
            delegate: ApplyAccountRow {
                required property var modelData
                Layout.fillWidth: true
                account: modelData
                inFlight: sheet.inFlight
                onToggled: selected => accountsModel.setSelected(modelData.credId, selected)
                onUnitsEdited: text => accountsModel.setUnitsText(modelData.credId, text)
                onFix: sheet.fixLogin(modelData.credId)
            }
        }
        RowLayout {
            objectName: "totalLine"
            Layout.fillWidth: true
            AppText { objectName: "totalText"; Layout.fillWidth: true; text: accountsModel.totalText; style: AppTextStyle.text13SemiBold }
            AppText { objectName: "amountText"; text: accountsModel.amountText; style: AppTextStyle.text13Bold }
        }
        Rectangle {
            objectName: "applyButton"
            readonly property bool enabledNow: accountsModel.selectedCount >= 1 && !accountsModel.hasUnitsError && !sheet.inFlight
            Layout.fillWidth: true
            implicitHeight: 48
            radius: 12
            color: enabledNow ? "#00C853" : Qt.alpha(AppColors.textTertiary, 0.3)
            Row {
                anchors.centerIn: parent
                spacing: 8
                BusyIndicator { visible: sheet.inFlight; running: visible; height: 20; width: 20 }
                AppText {
                    objectName: "applyLabel"
                    text: sheet.inFlight ? "Applying…" : accountsModel.buttonLabel
                    style: AppTextStyle.text15Bold.color("white")
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: parent.enabledNow
                onClicked: accountsModel.submitTo(sheet.apply)
            }
        }
    }

    // The results
    ColumnLayout {
        objectName: "results"
        Layout.fillWidth: true
        visible: sheet.phase === "results"
        spacing: 8
        Rectangle {
            objectName: "resultsSummary"
            readonly property color tone: sheet.apply && sheet.apply.allSucceeded ? "#00C853" : sheet.apply && sheet.apply.allFailed ? "#FF5252" : "#FFC107"
            readonly property int total: sheet.apply ? sheet.apply.results.length : 0
            Layout.fillWidth: true
            implicitHeight: summaryText.implicitHeight + 24
            radius: 12
            color: Qt.alpha(tone, 0.12)
            border.color: Qt.alpha(tone, 0.4)
            Row {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                AppIcon { name: sheet.apply && sheet.apply.allSucceeded ? "check-circle" : sheet.apply && sheet.apply.allFailed ? "circle-x" : "alert-triangle"; size: 20; color: parent.parent.tone }
                AppText {
                    id: summaryText
                    text: !sheet.apply ? "" : sheet.apply.allSucceeded ? "Applied to all " + parent.parent.total + " accounts"
                        : sheet.apply.allFailed ? "All " + parent.parent.total + " applications failed"
                        : "Applied to " + sheet.apply.successCount + " of " + parent.parent.total + " accounts"
                    style: AppTextStyle.text14SemiBold.color(parent.parent.tone)
                }
            }
        }
        Repeater {
            model: sheet.apply ? sheet.apply.results : []
            delegate: RowLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: 8
                AppIcon { name: modelData.ok ? "check-circle" : "circle-x"; size: 18; color: modelData.ok ? "#00C853" : "#FF5252" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText { text: accountsModel.labelOf(modelData.credId); style: AppTextStyle.text13SemiBold }
                    AppText {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: modelData.error !== "" ? modelData.error : modelData.ok ? "Applied successfully" : ""
                        style: AppTextStyle.text12Regular.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        IpoMeroShareLink { Layout.fillWidth: true; links: links.value }
        RowLayout {
            Layout.fillWidth: true
            AppButton { Layout.fillWidth: true; label: "View in History"; icon: "history"; type: ButtonType.Secondary; onClicked: sheet.openRoute("/apply-history") }
            AppButton { objectName: "done"; Layout.fillWidth: true; label: "Done"; onClicked: sheet.close() }
        }
    }

    // The failure
    ColumnLayout {
        objectName: "failure"
        Layout.fillWidth: true
        visible: sheet.phase === "failed"
        spacing: 8
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: failureText.implicitHeight + 24
            radius: 12
            color: Qt.alpha(AppColors.loss, 0.08)
            border.color: Qt.alpha(AppColors.loss, 0.3)
            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                AppIcon { name: "alert-circle"; size: 20; color: AppColors.loss }
                AppText { id: failureText; objectName: "failureText"; Layout.fillWidth: true; text: sheet.apply ? sheet.apply.failure : ""; wrapMode: Text.Wrap; style: AppTextStyle.text13Medium }
            }
        }
        IpoMeroShareLink { Layout.fillWidth: true; links: links.value }
        RowLayout {
            Layout.fillWidth: true
            AppButton { Layout.fillWidth: true; label: "Close"; type: ButtonType.Secondary; onClicked: sheet.close() }
            AppButton { objectName: "retry"; Layout.fillWidth: true; label: "Retry"; onClicked: sheet.apply.reset() }
        }
    }
}
