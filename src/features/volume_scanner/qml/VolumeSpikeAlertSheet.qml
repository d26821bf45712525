import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Home
import Tessaron.VolumeScanner

// The user's volume-spike alert: on or off, how big a spike, over how many
// days, which price direction and the whole market or picked stocks. The
// same body serves the phone's sheet and the desktop's dialog.
ColumnLayout {
    id: sheet

    property var dialog: null
    // The desktop picks a stock in the desk picker, the phone in the search sheet.
    property bool desktop: false
    readonly property var alert: alerts.value
    property var draft: null
    property string failure: ""
    property bool saving: false

    spacing: 12

    VolumeSpikeAlertWatch { id: alerts }
    Component { id: stockSearch; StockSearchSheet {} }

    function startDraft() {
        if (!alert || !alert.loaded)
            return
        draft = alert.config ? alert.config : alert.initialConfig
    }
    function edit(key, value) {
        const next = Object.assign({}, draft)
        next[key] = value
        draft = next
    }
    // A picked stock joins the watched ones once, at the end.
    function addPicked(stock) {
        if (!stock || !draft)
            return
        const symbol = String(stock.symbol ?? "").trim().toUpperCase()
        if (symbol === "" || draft.symbols.indexOf(symbol) >= 0)
            return
        edit("symbols", draft.symbols.concat([symbol]))
    }
    function removeSymbol(symbol) {
        const at = draft.symbols.indexOf(symbol)
        if (at >= 0)
            edit("symbols", draft.symbols.slice(0, at).concat(draft.symbols.slice(at + 1)))
    }
    function pickStock() {
        const picked = desktop ? DeskStockPickers.showDeskStockPicker(sheet, "Add a stock")
                               : stockSearch.createObject(sheet).present()
        return picked.then(stock => {
            // The sheet may have closed meanwhile.
            if (sheet.draft)
                sheet.addPicked(stock)
        })
    }
    function save() {
        if (draft.mode === "selected" && draft.symbols.length === 0) {
            failure = "Pick at least one stock to watch first."
            return
        }
        saving = true
        alert.saveRule(draft).then(error => {
            saving = false
            failure = error
            if (error === "" && dialog)
                dialog.closeWith("saved")
        })
    }

    Connections {
        target: sheet.alert
        function onStateChanged() {
            if (!sheet.draft)
                sheet.startDraft()
        }
    }
    Component.onCompleted: startDraft()

    AppText { text: "Volume spike alerts"; style: AppTextStyle.text18Bold.textPrimary }
    AppText {
        Layout.fillWidth: true
        text: "One alert per stock each day, only while the market is open."
        style: AppTextStyle.text12Regular.textSecondary
        wrapMode: Text.WordWrap
    }
    ScannerLoadingCard {
        Layout.fillWidth: true
        visible: sheet.alert !== null && sheet.alert.loading
        message: "Loading your alert..."
    }
    ScannerErrorCard {
        Layout.fillWidth: true
        visible: sheet.alert !== null && !sheet.alert.loading && sheet.alert.error !== ""
        title: "Alert could not load"
        message: sheet.alert ? sheet.alert.error : ""
        onRetry: sheet.alert.refresh()
    }
    ColumnLayout {
        objectName: "alertEditor"
        Layout.fillWidth: true
        visible: sheet.draft !== null && sheet.alert !== null && !sheet.alert.loading && sheet.alert.error === ""
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                text: "Alerts on"
                style: AppTextStyle.text14SemiBold.textPrimary
            }
            Switch {
                objectName: "enabledSwitch"
                checked: sheet.draft ? sheet.draft.enabled : false
                onToggled: sheet.edit("enabled", checked)
            }
        }
        ScannerBlockLabel { text: "SPIKE SIZE" }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: sheet.alert ? sheet.alert.multiplierPresets : []
                ScannerQuickChip {
                    required property var modelData
                    label: VolumeKit.ratio(modelData) + " normal"
                    selected: sheet.draft !== null && Math.abs(sheet.draft.multiplier - modelData) < 0.0001
                    onTapped: sheet.edit("multiplier", modelData)
                }
            }
        }
        ScannerBlockLabel { text: "AVERAGE OVER" }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: sheet.alert ? sheet.alert.periodPresets : []
                ScannerQuickChip {
                    required property var modelData
                    label: modelData + " days"
                    selected: sheet.draft !== null && sheet.draft.period === modelData
                    onTapped: sheet.edit("period", modelData)
                }
            }
        }
        ScannerBlockLabel { text: "PRICE DIRECTION" }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: sheet.alert ? sheet.alert.directions : []
                ScannerQuickChip {
                    required property var modelData
                    label: modelData.label
                    selected: sheet.draft !== null && sheet.draft.direction === modelData.key
                    onTapped: sheet.edit("direction", modelData.key)
                }
            }
        }
        ScannerBlockLabel { text: "STOCKS" }
        ScannerSegmentBar {
            objectName: "scopeBar"
            Layout.fillWidth: true
            segments: ["Whole market", "Picked stocks"]
            selectedIndex: sheet.draft && sheet.draft.mode === "selected" ? 1 : 0
            onChanged: index => sheet.edit("mode", index === 1 ? "selected" : "all")
        }
        ColumnLayout {
            objectName: "symbolPicker"
            Layout.fillWidth: true
            visible: sheet.draft !== null && sheet.draft.mode === "selected"
            spacing: DesignMetrics.w(10)
            AppText {
                objectName: "noSymbols"
                Layout.fillWidth: true
                visible: sheet.draft !== null && sheet.draft.symbols.length === 0
                text: "No stocks yet. Add the ones you want to watch."
                style: AppTextStyle.text12Regular.textSecondary
                wrapMode: Text.WordWrap
            }
            Flow {
                objectName: "pickedSymbols"
                Layout.fillWidth: true
                spacing: DesignMetrics.w(6)
                Repeater {
                    model: sheet.draft ? sheet.draft.symbols : []
                    Rectangle {
                        id: picked
                        required property var modelData
                        objectName: "picked-" + modelData
                        implicitWidth: pickedRow.implicitWidth + DesignMetrics.w(16)
                        implicitHeight: pickedRow.implicitHeight + DesignMetrics.w(10)
                        radius: height / 2
                        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.1)
                        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.35)
                        Row {
                            id: pickedRow
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(6)
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: picked.modelData
                                style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                            }
                            AppIcon {
                                objectName: "remove-" + picked.modelData
                                anchors.verticalCenter: parent.verticalCenter
                                name: "x"
                                size: DesignMetrics.sp(14)
                                color: AppColors.textSecondary
                                Accessible.role: Accessible.Button
                                Accessible.name: "Remove " + picked.modelData
                                TapHandler {
                                    margin: DesignMetrics.w(6)
                                    onTapped: sheet.removeSymbol(picked.modelData)
                                }
                            }
                        }
                    }
                }
            }
            ScannerPressable {
                objectName: "addSymbol"
                Layout.fillWidth: true
                implicitWidth: addRow.implicitWidth + DesignMetrics.w(24)
                implicitHeight: addRow.implicitHeight + DesignMetrics.w(20)
                onTapped: sheet.pickStock()
                Rectangle {
                    anchors.fill: parent
                    radius: DesignMetrics.w(12)
                    color: "transparent"
                    border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.5)
                }
                Row {
                    id: addRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        size: DesignMetrics.sp(16)
                        color: AppColors.brandGreen
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Add a stock"
                        style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
                    }
                }
            }
        }
        AppText {
            objectName: "alertFailure"
            Layout.fillWidth: true
            visible: sheet.failure !== ""
            text: sheet.failure
            style: AppTextStyle.text12Regular.loss
            wrapMode: Text.WordWrap
        }
        ScannerPrimaryButton {
            objectName: "saveAlert"
            Layout.fillWidth: true
            label: sheet.saving ? "Saving..." : (sheet.alert && sheet.alert.hasConfig ? "Save alert" : "Turn on alerts")
            enabled: !sheet.saving && sheet.draft !== null
            onTapped: sheet.save()
        }
        AppButton {
            objectName: "removeAlert"
            visible: sheet.alert !== null && sheet.alert.hasConfig
            label: "Delete alert"
            onClicked: sheet.alert.removeRule().then(error => {
                sheet.failure = error
                if (error === "" && sheet.dialog)
                    sheet.dialog.closeWith("removed")
            })
        }
    }
}
