import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// One period: its value, the quick picks and an add chip that asks for any
// whole number within the bounds (shown on the chip when it is not a pick).
Column {
    id: field

    property string label
    property int value: 0
    property var picks: []
    property int minimum: 2
    property int maximum: 200
    property var changeAction: null

    readonly property bool custom: picks.indexOf(value) < 0

    spacing: DesignMetrics.w(6)

    function submit(text) {
        const v = /^\d+$/.test(text.trim()) ? parseInt(text.trim(), 10) : NaN
        if (isNaN(v) || v < minimum || v > maximum) {
            entryError.text = "Enter a number between " + minimum + " and " + maximum
            return false
        }
        entryError.text = ""
        entry.close()
        if (typeof changeAction === "function")
            changeAction(v)
        return true
    }

    Rectangle {
        width: parent.width
        height: DesignMetrics.w(54)
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
        AppText {
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: field.label
            style: AppTextStyle.text11Medium.letterSpacing(0.8).textTertiary
        }
        AppText {
            objectName: "periodValue"
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: String(field.value)
            style: AppTextStyle.base.size(20).weight(700).textPrimary
        }
    }
    Flow {
        width: parent.width
        spacing: DesignMetrics.w(6)
        Repeater {
            model: field.picks
            delegate: ScannerQuickChip {
                required property int modelData
                objectName: "pick_" + modelData
                label: String(modelData)
                selected: field.value === modelData
                onTapped: if (typeof field.changeAction === "function") field.changeAction(modelData)
            }
        }
        ScannerQuickChip {
            objectName: "addChip"
            label: field.custom ? String(field.value) : "+"
            selected: field.custom
            onTapped: {
                entryText.text = String(field.value)
                entryError.text = ""
                entry.open()
            }
        }
    }

    Popup {
        id: entry
        objectName: "customEntry"
        parent: Overlay.overlay
        modal: true
        x: ((parent ? parent.width : 360) - width) / 2
        y: ((parent ? parent.height : 640) - height) / 2
        width: Math.min(360, (parent ? parent.width : 360) - 32)
        padding: DesignMetrics.w(18)
        background: Rectangle { color: AppColors.card; radius: DesignMetrics.w(18) }
        onOpened: entryText.forceActiveFocus()
        Column {
            width: entry.availableWidth
            spacing: DesignMetrics.w(10)
            AppText { text: "Custom " + field.label + " period"; style: AppTextStyle.base.size(15).weight(600).textPrimary }
            AppText { text: "Allowed range: " + field.minimum + " – " + field.maximum; style: AppTextStyle.text11Medium.textTertiary }
            TextField {
                id: entryText
                objectName: "customEntryText"
                width: parent.width
                placeholderText: "e.g. 15"
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /\d*/ }
                onAccepted: field.submit(text)
            }
            AppText {
                id: entryError
                objectName: "customEntryError"
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                style: AppTextStyle.text11Medium.color(AppColors.loss)
            }
            ScannerPrimaryButton {
                objectName: "customEntryApply"
                width: parent.width
                label: "Apply"
                onTapped: field.submit(entryText.text)
            }
        }
    }
}
