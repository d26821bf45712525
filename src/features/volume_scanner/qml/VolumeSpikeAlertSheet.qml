import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The user's volume-spike alert: on or off, how big a spike, over how many
// days, which price direction and the whole market or picked stocks. The
// same body serves the phone's sheet and the desktop's dialog.
ColumnLayout {
    id: sheet

    property var dialog: null
    readonly property var alert: alerts.value
    property var draft: null
    property string failure: ""
    property bool saving: false

    spacing: 12

    VolumeSpikeAlertWatch { id: alerts }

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
    function save() {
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
        RowLayout {
            Layout.fillWidth: true
            visible: sheet.draft !== null && sheet.draft.mode === "selected"
            AppTextField {
                id: symbolField
                objectName: "symbolField"
                Layout.fillWidth: true
                hint: "Add a symbol"
            }
            AppButton {
                id: add
                label: "Add"
                onClicked: {
                    const symbol = symbolField.text.trim().toUpperCase()
                    if (symbol === "" || sheet.draft.symbols.indexOf(symbol) >= 0)
                        return
                    sheet.edit("symbols", sheet.draft.symbols.concat([symbol]))
                    symbolField.text = ""
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            visible: sheet.draft !== null && sheet.draft.mode === "selected"
            Repeater {
                model: sheet.draft ? sheet.draft.symbols : []
                ScannerQuickChip {
                    required property var modelData
                    label: modelData + "  \u00d7"
                    onTapped: sheet.edit("symbols", sheet.draft.symbols.filter(s => s !== modelData))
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
                && (sheet.draft.mode !== "selected" || sheet.draft.symbols.length > 0)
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
