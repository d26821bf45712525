import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar

// The broker sheet: add one, or edit the given one. The required texts are
// checked as typed when the button is pressed; the sheet stays open with the
// input when the write fails, and closes with true when it succeeds.
Column {
    id: form
    objectName: "adminBrokerForm"
    spacing: 10

    property var dialog
    // The broker to edit; none to add.
    property var broker: null
    property var brokers: null
    readonly property bool editing: broker !== null && broker.id !== ""

    readonly property var fields: [
        { key: "name", label: "Broker Name *", hint: "", input: Qt.ImhNone, lines: 1 },
        { key: "brokerCode", label: "Broker Code/Number", hint: "e.g., 1, 2, 3...", input: Qt.ImhNone, lines: 1 },
        { key: "email", label: "Email *", hint: "", input: Qt.ImhEmailCharactersOnly, lines: 1 },
        { key: "phone", label: "Phone *", hint: "", input: Qt.ImhDialableCharactersOnly, lines: 1 },
        { key: "address", label: "Address", hint: "", input: Qt.ImhNone, lines: 1 },
        { key: "website", label: "Website URL", hint: "e.g., www.kathmandusecurities.com.np", input: Qt.ImhUrlCharactersOnly, lines: 1 }
    ]

    function values() {
        const out = {}
        for (let i = 0; i < inputs.count; ++i)
            out[fields[i].key] = inputs.itemAt(i).text
        return out
    }
    function submit() {
        if (!brokers || brokers.busy)
            return
        brokers.save(values(), editing ? broker.id : "").then(result => {
            if (!result || !result.message)
                return
            if (result.ok) {
                SnackBar.showSuccessSnackBar(form, result.message)
                if (form.dialog)
                    form.dialog.closeWith(true)
            } else {
                SnackBar.showErrorSnackBar(form, result.message)
            }
        })
    }

    Item {
        width: parent.width
        height: 40
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: form.editing ? "Edit Broker" : "Add Broker"
            style: AppTextStyle.text18Bold.textPrimary
        }
        ToolButton {
            objectName: "closeBrokerForm"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Close"
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            background: null
            onClicked: if (form.dialog) form.dialog.closeWith(false)
        }
    }

    Repeater {
        id: inputs
        model: form.fields
        delegate: TextField {
            required property var modelData
            objectName: "brokerField_" + modelData.key
            width: form.width
            height: 48
            text: form.broker ? (form.broker[modelData.key] ?? "") : ""
            placeholderText: modelData.hint !== "" ? modelData.label + "  " + modelData.hint : modelData.label
            placeholderTextColor: AppColors.textTertiary
            color: AppColors.textPrimary
            inputMethodHints: modelData.input
            leftPadding: 12
            rightPadding: 12
            focus: modelData.key === "name"
            Accessible.name: modelData.label
            onAccepted: form.submit()
            background: Rectangle {
                radius: 10
                color: AppColors.surface
                border.width: parent.activeFocus ? 2 : 1
                border.color: parent.activeFocus ? AppColors.brandGreen : AppColors.border
            }
        }
    }

    CustomButton {
        objectName: "saveBroker"
        width: parent.width
        height: 48
        label: form.editing ? "Update Broker" : "Add Broker"
        isLoading: form.brokers ? form.brokers.busy : false
        onPressed: form.submit()
    }
}
