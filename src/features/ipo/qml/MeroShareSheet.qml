import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Ipo

// Adds a MeroShare login, or edits `existing`: secrets are never shown again,
// and left blank in an edit they stay as stored. The BOID is checked as
// 16 digits starting with 130.
ColumnLayout {
    id: form
    objectName: "meroShareSheet"

    property var dialog: null
    property var logins: null // MeroShareLogins
    property var existing: null
    readonly property bool editing: existing !== null && existing !== undefined
    property string problem: ""
    property bool saving: false

    spacing: 10

    function values() {
        return {
            label: label.text, dpId: dpId.text, username: username.text, password: password.text,
            transactionPin: pin.text, crn: crn.text, boid: boid.text
        }
    }
    function save() {
        if (!logins)
            return
        saving = true
        logins.save(values(), editing ? existing.credId : "").then(sentence => {
            saving = false
            problem = sentence
            if (sentence === "" && dialog)
                dialog.close()
        })
    }

    AppText { text: form.editing ? "Edit MeroShare login" : "Add MeroShare login"; style: AppTextStyle.text18Bold }
    AppText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: "Saved only on this device, in its secure store. Passwords, PINs and CRNs never leave it except to apply."
        style: AppTextStyle.text12Regular.textSecondary
    }
    AppTextField { id: label; objectName: "label"; Layout.fillWidth: true; hint: "Name (e.g. My account)"; text: form.editing ? form.existing.label : "" }
    AppTextField { id: dpId; objectName: "dpId"; Layout.fillWidth: true; hint: "DP ID"; text: form.editing ? form.existing.dpId : "" }
    AppTextField { id: username; objectName: "username"; Layout.fillWidth: true; hint: "Username"; text: form.editing ? form.existing.username : "" }
    AppTextField { id: password; objectName: "password"; Layout.fillWidth: true; obscured: true; hint: form.editing ? "Password (blank keeps it)" : "Password" }
    AppTextField { id: pin; objectName: "pin"; Layout.fillWidth: true; obscured: true; hint: form.editing ? "Transaction PIN (blank keeps it)" : "Transaction PIN"; inputMethodHints: Qt.ImhDigitsOnly }
    AppTextField { id: crn; objectName: "crn"; Layout.fillWidth: true; obscured: true; hint: form.editing ? "CRN (blank keeps it)" : "CRN" }
    AppTextField { id: boid; objectName: "boid"; Layout.fillWidth: true; hint: "BOID (16 digits)"; inputMethodHints: Qt.ImhDigitsOnly; text: form.editing ? form.existing.boid : "" }
    AppText { objectName: "problem"; visible: form.problem !== ""; Layout.fillWidth: true; wrapMode: Text.Wrap; text: form.problem; style: AppTextStyle.text12Medium.color(AppColors.loss) }
    BigCtaButton {
        objectName: "saveLogin"
        Layout.fillWidth: true
        label: "Save login"
        busyLabel: "Saving…"
        icon: "check"
        busy: form.saving
        onTap: () => form.save()
    }
}
