import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The editor of one watchlist item's alert, shown in an AppBottomSheet. It
// stores nothing: `saveAction(enabled, type, value)` (value NaN for none)
// returns a promise of an error sentence; an empty one closes the sheet.
Item {
    id: sheet
    objectName: "alertSettingsSheet"

    property var item: null
    property var saveAction: null
    property var dialog: null

    property bool alertEnabled: item ? item.alertEnabled : false
    property string alertType: item ? item.alertType : "none"
    property string errorText: ""
    property bool saving: false

    readonly property var kinds: [
        { type: "priceAbove", label: "Price Above", hint: "Enter price (e.g. 500)",
          description: "You'll be notified when the price goes above this value" },
        { type: "priceBelow", label: "Price Below", hint: "Enter price (e.g. 450)",
          description: "You'll be notified when the price goes below this value" },
        { type: "percentageChange", label: "Percentage Change", hint: "Enter percentage (e.g. 5)",
          description: "You'll be notified when the price changes by this percentage" },
        { type: "volumeChange", label: "Volume Change", hint: "Enter volume (e.g. 10000)",
          description: "You'll be notified when the trading volume exceeds this value" },
        { type: "none", label: "None", hint: "", description: "" }
    ]
    readonly property var kind: kinds.find(k => k.type === alertType) ?? kinds[4]

    // The shortest text that reads back as the value; whole numbers keep one decimal.
    function valueText(value) {
        return Number.isInteger(value) ? value.toFixed(1) : String(value)
    }
    // A number, or NaN when the text is no decimal number.
    function parseValue(text) {
        const trimmed = text.trim()
        return /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(trimmed) ? Number(trimmed) : NaN
    }

    function save() {
        const text = valueField.text
        const value = text.length > 0 ? parseValue(text) : NaN
        if (alertEnabled && alertType !== "none" && isNaN(value)) {
            errorText = text.trim().length > 0 ? "Enter a valid number" : "Enter an alert value"
            return
        }
        errorText = ""
        saving = true
        Tasks.promise(saveAction(alertEnabled, alertType, value)).then(error => {
            saving = false
            if ((error ?? "") === "" && sheet.dialog)
                sheet.dialog.closeWith(true)
        })
    }

    implicitWidth: 400
    implicitHeight: column.implicitHeight + 32

    Column {
        id: column
        x: 16; y: 8
        width: parent.width - 32
        spacing: 12

        Item {
            width: parent.width
            height: 40
            AppText {
                objectName: "alertSheetTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: "Alert Settings for " + (sheet.item ? sheet.item.symbol : "")
                style: AppTextStyle.text16SemiBold
            }
            ToolButton {
                objectName: "alertSheetClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2715"
                onClicked: if (sheet.dialog) sheet.dialog.closeWith(undefined)
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.divider }

        Item {
            width: parent.width
            height: 52
            Column {
                anchors.verticalCenter: parent.verticalCenter
                AppText { text: "Enable Alerts"; style: AppTextStyle.text14SemiBold }
                AppText { text: "Get notified when conditions are met"; style: AppTextStyle.text12Regular.textSecondary }
            }
            Switch {
                objectName: "alertEnabledSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                checked: sheet.alertEnabled
                onToggled: sheet.alertEnabled = checked
            }
        }

        Column {
            objectName: "alertTypeSection"
            visible: sheet.alertEnabled
            width: parent.width
            spacing: 2
            AppText { text: "Alert Type"; style: AppTextStyle.text14SemiBold }
            Repeater {
                model: sheet.kinds
                RadioButton {
                    required property var modelData
                    objectName: "alertType_" + modelData.type
                    text: modelData.label
                    checked: sheet.alertType === modelData.type
                    onClicked: sheet.alertType = modelData.type
                }
            }
        }

        Column {
            objectName: "alertValueSection"
            visible: sheet.alertEnabled && sheet.alertType !== "none"
            width: parent.width
            spacing: 6
            AppText { text: "Alert Value"; style: AppTextStyle.text14SemiBold }
            AppTextField {
                id: valueField
                objectName: "alertValueField"
                width: parent.width
                hint: sheet.kind.hint
                text: sheet.item && sheet.item.hasAlertValue ? sheet.valueText(sheet.item.alertValue) : ""
                prefix: Component { AppText { text: "RS. "; style: AppTextStyle.text14Regular.textSecondary } }
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: sheet.errorText = ""
            }
            AppText {
                objectName: "alertValueNote"
                width: parent.width
                wrapMode: Text.WordWrap
                text: sheet.errorText !== "" ? sheet.errorText : sheet.kind.description
                color: sheet.errorText !== "" ? AppColors.loss : AppColors.textSecondary
                style: AppTextStyle.text12Regular
            }
        }

        AppButton {
            objectName: "saveAlertSettings"
            width: parent.width
            label: "Save Alert Settings"
            enabled: !sheet.saving
            onClicked: sheet.save()
        }
    }
}
