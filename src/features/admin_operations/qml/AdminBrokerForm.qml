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
        { key: "address", label: "Address", hint: "", input: Qt.ImhNone, lines: 2 },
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

    // Plain text fields with their own keyboards: an e-mail of spaces must
    // reach the required check as typed, which the e-mail type's filter would
    // not let it.
    Repeater {
        id: inputs
        model: form.fields
        delegate: CustomFormField {
            required property var modelData
            objectName: "brokerField_" + modelData.key
            width: form.width
            label: modelData.label
            hintText: modelData.hint
            type: modelData.lines > 1 ? CustomFieldType.Multiline : CustomFieldType.Text
            visibleLines: modelData.lines
            extraInputHints: modelData.input
            controller: QtObject { property string text: form.broker ? (form.broker[modelData.key] ?? "") : "" }
            focus: modelData.key === "name"
            textInputAction: CustomFormField.Next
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
