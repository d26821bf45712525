import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PaperTrading

// Asks for the paper portfolio's virtual capital, for the first set-up or a
// reset; it only checks the amount and hands it back.
//   Component { id: capitalDialog; SetCapitalDialog {} }
//   capitalDialog.createObject(page, { currentCapital: 500000, isReset: true })
//       .present().then(amount => ...)   // a number, or null when cancelled
// A tap outside does not close it; Escape cancels.
T.Popup {
    id: dialog
    objectName: "setCapitalDialog"

    // The amount to preselect; none (undefined) before a portfolio exists.
    property var currentCapital: undefined
    property bool isReset: false

    readonly property var quickAmounts: [100000, 300000, 500000, 1000000]
    property double selectedAmount: currentCapital === undefined || currentCapital === null ? 500000 : currentCapital
    property string errorText: ""
    readonly property color accent: AppColors.violet
    readonly property color amber: "#C98F0A"
    readonly property color confirmColor: isReset ? amber : accent

    property var resolve: null
    property var answer: null

    function present() {
        return new Promise(done => {
            dialog.resolve = done
            dialog.open()
        })
    }
    function finish(value) {
        answer = value
        close()
    }
    function chooseQuick(amount) {
        selectedAmount = amount
        amountField.text = PaperFormat.fixed(amount, 0)
        errorText = ""
    }
    function validateAmount(text) {
        const error = PaperChecks.capitalError(text)
        errorText = error
        if (error === "")
            selectedAmount = PaperChecks.capitalAmount(text)
    }
    function confirm() {
        if (errorText === "")
            finish(selectedAmount)
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 32, 420) : 360
    padding: 20
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    onOpened: amountField.forceActiveFocus()
    onClosed: {
        if (resolve)
            resolve(answer)
        resolve = null
        dialog.destroy()
    }
    background: Rectangle {
        radius: 20
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        ModalPressGuard {}
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: Column {
        spacing: 16
        Accessible.role: Accessible.Dialog
        Accessible.name: header.title

        Row {
            id: header
            readonly property string title: dialog.isReset ? "Reset Capital" : "Set Virtual Capital"
            spacing: 12
            Rectangle {
                width: 48
                height: 48
                radius: 12
                color: AppColors.withOpacityFactor(dialog.accent, 0.12)
                AppIcon { anchors.centerIn: parent; name: dialog.isReset ? "rotate-ccw" : "wallet"; size: 24; color: dialog.accent }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText { objectName: "capitalTitle"; style: AppTextStyle.text18Bold; text: header.title }
                AppText {
                    objectName: "capitalSubtitle"
                    style: AppTextStyle.text12Regular
                    color: AppColors.textSecondary
                    text: dialog.isReset ? "This will reset all your holdings" : "Choose your starting capital"
                }
            }
        }

        Rectangle {
            objectName: "instructionBox"
            visible: !dialog.isReset
            width: parent.width
            height: visible ? instructions.implicitHeight + 24 : 0
            radius: 12
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
            border.width: 1
            border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.25)
            Column {
                id: instructions
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8
                Repeater {
                    model: [
                        "You are provided with up to Rs 10,00,000 (10 Lakhs) virtual capital.",
                        "Set your desired Virtual Capital (maximum 10L).",
                        "Buy and sell stocks only during live market hours.",
                        "T+2 settlement: Stocks purchased can only be sold after 2 working days.",
                    ]
                    Row {
                        required property string modelData
                        required property int index
                        objectName: "instruction" + index
                        width: instructions.width
                        spacing: 8
                        AppIcon { name: "check-circle"; size: 16; color: AppColors.brandGreen }
                        AppText {
                            width: parent.width - 24
                            wrapMode: Text.WordWrap
                            style: AppTextStyle.text12Regular
                            text: modelData
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "resetWarning"
            visible: dialog.isReset
            width: parent.width
            height: visible ? warningText.implicitHeight + 24 : 0
            radius: 12
            color: AppColors.withOpacityFactor(dialog.amber, 0.1)
            border.width: 1
            border.color: AppColors.withOpacityFactor(dialog.amber, 0.3)
            AppIcon { id: warningIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "alert-triangle"; size: 18; color: dialog.amber }
            AppText {
                id: warningText
                anchors.left: warningIcon.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Medium
                color: dialog.amber
                text: "All holdings and transaction history will be deleted."
            }
        }

        Column {
            width: parent.width
            spacing: 8
            AppText { style: AppTextStyle.text12SemiBold; color: AppColors.textSecondary; text: "Quick Select" }
            Row {
                id: quick
                width: parent.width
                spacing: 8
                Repeater {
                    model: dialog.quickAmounts
                    Rectangle {
                        id: choice
                        required property double modelData
                        readonly property bool selected: dialog.selectedAmount === modelData
                        readonly property string label: PaperFormat.rupees(modelData, 0)
                        objectName: "quick_" + modelData
                        width: (quick.width - 3 * quick.spacing) / 4
                        height: 44
                        radius: 10
                        activeFocusOnTab: true
                        color: selected ? AppColors.withOpacityFactor(dialog.accent, 0.12) : AppColors.card
                        border.width: activeFocus ? 2 : (selected ? 1.5 : 1)
                        border.color: selected || activeFocus ? dialog.accent : AppColors.border
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: label
                        Accessible.checked: selected
                        Accessible.onPressAction: dialog.chooseQuick(modelData)
                        Keys.onSpacePressed: dialog.chooseQuick(modelData)
                        Keys.onReturnPressed: dialog.chooseQuick(modelData)
                        AppText {
                            anchors.centerIn: parent
                            style: choice.selected ? AppTextStyle.text14Bold : AppTextStyle.text14Medium
                            color: choice.selected ? dialog.accent : AppColors.textPrimary
                            text: choice.label
                        }
                        TapHandler { onTapped: dialog.chooseQuick(choice.modelData) }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }

        Column {
            width: parent.width
            spacing: 8
            AppText { style: AppTextStyle.text12SemiBold; color: AppColors.textSecondary; text: "Or enter custom amount" }
            Rectangle {
                width: parent.width
                height: 48
                radius: 12
                color: AppColors.card
                border.width: dialog.errorText !== "" || amountField.activeFocus ? 1.5 : 1
                border.color: dialog.errorText !== "" ? AppColors.loss
                    : (amountField.activeFocus ? dialog.accent : AppColors.border)
                AppText {
                    id: prefix
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    style: AppTextStyle.text16Medium
                    color: AppColors.textSecondary
                    text: "Rs "
                }
                TextInput {
                    id: amountField
                    objectName: "amountField"
                    anchors.left: prefix.right
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    font: AppTextStyle.text16Medium.font
                    color: AppColors.textPrimary
                    selectByMouse: true
                    clip: true
                    maximumLength: 7
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,7}/ }
                    text: PaperFormat.fixed(dialog.selectedAmount, 0)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "Custom amount"
                    Accessible.description: dialog.errorText
                    onTextEdited: dialog.validateAmount(text)
                    Keys.onReturnPressed: dialog.confirm()
                    Keys.onEnterPressed: dialog.confirm()
                    AppText {
                        visible: amountField.text === ""
                        anchors.verticalCenter: parent.verticalCenter
                        style: AppTextStyle.text16Regular
                        color: AppColors.textTertiary
                        text: "Enter amount"
                    }
                }
            }
            AppText {
                objectName: "capitalError"
                visible: dialog.errorText !== ""
                style: AppTextStyle.text12Medium
                color: AppColors.loss
                text: dialog.errorText
            }
        }

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            style: AppTextStyle.text11Regular
            color: AppColors.textTertiary
            text: "Min: Rs 10,000 | Max: Rs 10,00,000"
        }

        Row {
            id: buttons
            width: parent.width
            spacing: 12
            PaperButton {
                objectName: "cancelButton"
                width: (buttons.width - buttons.spacing) / 2
                outlined: true
                tone: AppColors.textSecondary
                label: "Cancel"
                onClicked: dialog.finish(null)
            }
            PaperButton {
                objectName: "confirmButton"
                width: (buttons.width - buttons.spacing) / 2
                enabled: dialog.errorText === ""
                tone: dialog.confirmColor
                label: dialog.isReset ? "Reset" : "Start Trading"
                onClicked: dialog.confirm()
            }
        }
    }
}
