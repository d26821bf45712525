import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Admin

// "/admin/app-settings": the contact details, policy addresses and about
// text every user sees, in four sections and one "Save Settings". The form
// waits for the stored values (a spinner until then) and fills from them
// until the admin types. One layout in both frames, at a readable width.
Page {
    id: page
    objectName: "adminAppSettingsPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    AdminSettingsFormWatch { id: watch }
    readonly property var form: watch.value

    readonly property var sections: [
        { title: "App Information", icon: "info", fields: [
            { key: "appName", label: "App Name", hint: "Tessaron", icon: "box" },
            { key: "appVersion", label: "App Version", hint: "1.0.0", icon: "tags" }
        ] },
        { title: "Contact Information", icon: "phone", fields: [
            { key: "contactNumber", label: "Contact Number", hint: "+977 9801234567", icon: "phone", input: Qt.ImhDialableCharactersOnly },
            { key: "contactEmail", label: "Contact Email", hint: "support@tessaron.app", icon: "mail", input: Qt.ImhEmailCharactersOnly },
            { key: "whatsappNumber", label: "WhatsApp Number", hint: "9779801234567 (without +)", icon: "message-square", input: Qt.ImhDialableCharactersOnly }
        ] },
        { title: "Legal & Policy URLs", icon: "shield-check", fields: [
            { key: "privacyPolicyUrl", label: "Privacy Policy URL", hint: "https://tessaron.app/privacy", icon: "shield-check", input: Qt.ImhUrlCharactersOnly },
            { key: "termsAndConditionsUrl", label: "Terms & Conditions URL", hint: "https://tessaron.app/terms", icon: "list-checks", input: Qt.ImhUrlCharactersOnly },
            { key: "aboutUsUrl", label: "About Us URL (optional)", hint: "https://tessaron.app/about", icon: "info", input: Qt.ImhUrlCharactersOnly }
        ] },
        { title: "About Content", icon: "book-open", fields: [
            { key: "aboutContent", label: "About Us Content", hint: "Write about your app, mission, and vision...", icon: "book-open", lines: 6 }
        ] }
    ]

    function save() {
        if (!form)
            return
        form.save().then(result => {
            if (!page.visible || !result || result.message === "")
                return
            if (result.ok)
                SnackBar.showSuccessSnackBar(page, result.message)
            else
                SnackBar.showErrorSnackBar(page, result.message)
        })
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "App Settings"
        router: page.router
    }

    BusyIndicator {
        objectName: "settingsLoading"
        anchors.centerIn: parent
        running: page.form !== null && !page.form.ready && page.form.loadError === ""
        visible: running
    }
    AdminRetryRow {
        objectName: "settingsError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 520)
        message: page.form !== null && !page.form.ready && page.form.loadError !== ""
            ? "The settings could not be read: " + page.form.loadError : ""
        onRetry: page.form.retry()
    }

    Flickable {
        id: flick
        objectName: "settingsForm"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: page.form !== null && page.form.ready
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: column
            x: (flick.width - width) / 2
            y: 16
            width: Math.min(flick.width - 32, page.DesktopLayout.isActive ? 720 : flick.width - 32)
            spacing: 20

            Repeater {
                model: page.sections
                delegate: Column {
                    id: section
                    required property var modelData
                    width: column.width
                    spacing: 12
                    Row {
                        spacing: 10
                        Rectangle {
                            width: 32; height: 32; radius: 8
                            color: Qt.rgba(AppColors.brandGreen.r, AppColors.brandGreen.g, AppColors.brandGreen.b, 0.12)
                            AppIcon { anchors.centerIn: parent; name: section.modelData.icon; size: 16; color: AppColors.brandGreen }
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: section.modelData.title
                            style: AppTextStyle.text16SemiBold.textPrimary
                        }
                    }
                    Repeater {
                        model: section.modelData.fields
                        delegate: AdminSettingsField {
                            required property var modelData
                            width: section.width
                            key: modelData.key
                            label: modelData.label
                            hint: modelData.hint
                            iconName: modelData.icon
                            lines: modelData.lines !== undefined ? modelData.lines : 1
                            inputHints: modelData.input !== undefined ? modelData.input : Qt.ImhNone
                            text: page.form ? page.form.values[modelData.key] : ""
                            problem: page.form ? page.form.problems[modelData.key] || "" : ""
                            onEdited: value => page.form.setValue(modelData.key, value)
                        }
                    }
                }
            }
            CustomButton {
                objectName: "saveSettings"
                width: parent.width
                height: 48
                label: "Save Settings"
                isLoading: page.form !== null && page.form.saving
                Accessible.role: Accessible.Button
                Accessible.name: "Save Settings"
                activeFocusOnTab: true
                onPressed: page.save()
                Keys.onReturnPressed: page.save()
            }
        }
    }
}
