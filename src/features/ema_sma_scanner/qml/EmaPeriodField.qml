import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.ScannerKit

// One period: its value, the quick picks and an add chip that asks for any
// whole number within the bounds in a sheet of its own (shown on the chip
// when it is not a pick).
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

    // The typed period, or null when it is not a whole number within the bounds.
    function periodOf(text) {
        const v = /^\d+$/.test(text.trim()) ? parseInt(text.trim(), 10) : NaN
        return isNaN(v) || v < minimum || v > maximum ? null : v
    }
    function askCustom() {
        entryHost.createObject(field).presentWith(entryBody).then(v => {
            if (typeof v === "number" && typeof field.changeAction === "function")
                field.changeAction(v)
        })
    }

    Component {
        id: entryHost
        AppBottomSheet {
            destroyOnClose: true
            sheetColor: AppColors.card
        }
    }
    Component {
        id: entryBody
        Column {
            id: entry

            property var dialog: null

            // Closes with the period, or keeps the sheet and says what is allowed.
            function submit(text) {
                const v = field.periodOf(text)
                if (v === null) {
                    SnackBar.showSnackBar(entry, "Enter a number between " + field.minimum + " and " + field.maximum)
                    return false
                }
                if (dialog)
                    dialog.closeWith(v)
                return true
            }

            objectName: "customEntry"
            padding: DesignMetrics.w(18)
            // Lifted above the on-screen keyboard.
            bottomPadding: DesignMetrics.w(18) + (Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0)
            spacing: DesignMetrics.w(10)
            AppText { text: "Custom " + field.label + " period"; style: AppTextStyle.base.size(15).weight(600).textPrimary }
            AppText { text: "Allowed range: " + field.minimum + " – " + field.maximum; style: AppTextStyle.text11Medium.textTertiary }
            TextField {
                id: entryText
                objectName: "customEntryText"
                width: entry.width - entry.leftPadding - entry.rightPadding
                text: String(field.value)
                placeholderText: "e.g. 15"
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /\d*/ }
                color: AppColors.textPrimary
                background: Rectangle {
                    radius: DesignMetrics.w(12)
                    color: AppColors.withOpacityFactor(AppColors.background, 0.7)
                    border.width: 1
                    border.color: AppColors.border
                }
                Accessible.name: "Custom " + field.label + " period"
                Component.onCompleted: forceActiveFocus()
                onAccepted: entry.submit(text)
            }
            AppButton {
                objectName: "customEntryApply"
                width: entry.width - entry.leftPadding - entry.rightPadding
                height: DesignMetrics.w(48)
                label: "Apply"
                fillColor: AppColors.brandGreen
                onClicked: entry.submit(entryText.text)
            }
        }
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
    Item {
        width: parent.width
        height: DesignMetrics.w(32)
        ListView {
            id: pickList
            objectName: "pickList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            width: parent.width - addChip.width - DesignMetrics.w(6)
            height: parent.height
            orientation: ListView.Horizontal
            spacing: DesignMetrics.w(6)
            clip: true
            model: field.picks
            delegate: ScannerQuickChip {
                required property int modelData
                y: (pickList.height - height) / 2
                objectName: "pick_" + modelData
                label: String(modelData)
                selected: field.value === modelData
                onTapped: if (typeof field.changeAction === "function") field.changeAction(modelData)
            }
        }
        // The list's right end fades into the card: clear up to 88 % of its width.
        Rectangle {
            x: pickList.width * 0.88
            width: pickList.width - x
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: AppColors.withOpacityFactor(AppColors.card, 0) }
                GradientStop { position: 1; color: AppColors.card }
            }
        }
        ScannerQuickChip {
            id: addChip
            objectName: "addChip"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: field.custom ? String(field.value) : "+"
            selected: field.custom
            onTapped: field.askCustom()
        }
    }
}
