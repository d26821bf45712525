import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.Depository

// Links a depository login: a consent gate, then the form. The login is
// checked against the depository before the vault keeps it; closes with true
// once stored.
Pv3SheetScaffold {
    id: sheet
    objectName: "linkMeroShareSheet"

    property bool consent: false
    property bool formShown: false
    property bool passwordHidden: true
    property string dpCode: ""
    property string dpName: ""
    property string username: ""
    property string password: ""
    property string nickname: ""
    readonly property var link: linkWatch.value
    readonly property bool canSubmit: link ? link.canSubmit(consent, dpCode, username, password) : false
    // Outlives the sheet, so late steps can tell it has gone.
    readonly property var life: ({ shown: true })

    signal mediumImpact()
    signal heavyImpact()

    title: "Link MeroShare"
    subtitle: formShown ? "We will bring in your stocks and your full history." : ""

    DepositoryLinkWatch { id: linkWatch }
    Component.onDestruction: life.shown = false

    function acceptConsent() {
        if (consent)
            return
        selectionClick()
        consent = true
        consentDelay.start()
    }
    function openDpPicker() {
        sheet.forceActiveFocus()
        const life = sheet.life
        Pv3Sheets.showPv3Sheet(sheet, pickerSheet).then(dp => {
            if (!life.shown || !dp)
                return
            sheet.dpCode = dp.code
            sheet.dpName = dp.name
        })
    }
    function submit() {
        if (!canSubmit || link.busy)
            return
        sheet.forceActiveFocus()
        const life = sheet.life
        link.submitLogin(dpCode, username, password, nickname).then(stored => {
            if (!life.shown)
                return
            if (stored) {
                sheet.mediumImpact()
                sheet.close(true)
            } else {
                sheet.heavyImpact()
            }
        })
    }

    Timer { id: consentDelay; interval: 260; onTriggered: sheet.formShown = true }
    Component { id: pickerSheet; Pv3DpPickerSheet { selectedCode: sheet.dpCode.trim() } }

    footer: Pv3PrimaryButton {
        objectName: "linkButton"
        label: "Link account"
        icon: sheet.formShown ? "lock" : ""
        busy: !!sheet.link && sheet.link.busy
        action: sheet.canSubmit ? () => sheet.submit() : null
    }

    body: Column {
        spacing: DesignMetrics.w(14)

        Pv3StepSwitcher {
            width: parent.width
            step: sheet.formShown ? "form" : "gate"
            content: sheet.formShown ? form : gate
        }
        Rectangle {
            objectName: "linkError"
            width: parent.width
            visible: !!sheet.link && sheet.link.error !== ""
            height: visible ? errorText.implicitHeight + DesignMetrics.w(20) : 0
            radius: DesignMetrics.w(12)
            color: AppColors.withOpacityFactor(AppColors.loss, 0.10)
            border.width: 1
            border.color: AppColors.withOpacityFactor(AppColors.loss, 0.30)
            AppIcon {
                id: errorIcon
                x: DesignMetrics.w(10)
                y: DesignMetrics.w(10)
                name: "circle-x"
                size: DesignMetrics.w(16)
                color: AppColors.loss
            }
            AppText {
                id: errorText
                objectName: "linkErrorText"
                anchors.left: errorIcon.right
                anchors.leftMargin: DesignMetrics.w(8)
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(10)
                y: DesignMetrics.w(10)
                wrapMode: Text.Wrap
                text: sheet.link ? sheet.link.error : ""
                style: AppTextStyle.text11Regular.poppins
                color: AppColors.loss
            }
        }
    }

    component PrivacyPoint: Row {
        property string icon
        property string text
        spacing: DesignMetrics.w(10)
        width: parent ? parent.width : 0
        AppIcon { name: parent.icon; size: DesignMetrics.w(16); color: AppColors.brandGreen }
        AppText {
            width: parent.width - DesignMetrics.w(26)
            wrapMode: Text.Wrap
            text: parent.text
            style: AppTextStyle.text12Regular.poppins
            color: AppColors.textSecondary
        }
    }

    component Field: Column {
        id: fieldColumn
        property string label
        property string hint
        property string note
        property bool hidden: false
        property alias text: input.text
        property alias trailing: trailingHolder.data
        spacing: DesignMetrics.w(6)
        width: parent ? parent.width : 0
        AppText { text: fieldColumn.label; style: AppTextStyle.text12SemiBold.poppins; color: AppColors.textSecondary }
        Rectangle {
            width: parent.width
            height: DesignMetrics.w(46)
            radius: DesignMetrics.w(12)
            color: AppColors.surface
            border.width: 1
            border.color: AppColors.border
            TextField {
                id: input
                objectName: "field_" + fieldColumn.label
                anchors.left: parent.left
                anchors.leftMargin: DesignMetrics.w(6)
                anchors.right: trailingHolder.left
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: fieldColumn.hint
                placeholderTextColor: AppColors.textTertiary
                color: AppColors.textPrimary
                font: AppTextStyle.text14Medium.poppins.font
                echoMode: fieldColumn.hidden ? TextInput.Password : TextInput.Normal
                passwordCharacter: "•"
                inputMethodHints: fieldColumn.hidden ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : Qt.ImhNone
                background: null
            }
            Item {
                id: trailingHolder
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                width: childrenRect.width
                height: childrenRect.height
            }
        }
        AppText {
            visible: fieldColumn.note !== ""
            text: fieldColumn.note
            style: AppTextStyle.text11Regular.poppins
            color: AppColors.textTertiary
        }
    }

    Component {
        id: gate
        Column {
            objectName: "consentGate"
            spacing: DesignMetrics.w(14)
            Rectangle {
                width: parent.width
                height: gateColumn.implicitHeight + DesignMetrics.w(28)
                radius: DesignMetrics.w(16)
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.07)
                border.width: 1
                border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.22)
                Column {
                    id: gateColumn
                    x: DesignMetrics.w(14)
                    y: DesignMetrics.w(14)
                    width: parent.width - 2 * x
                    spacing: DesignMetrics.w(10)
                    Row {
                        spacing: DesignMetrics.w(10)
                        MeroShareLogo { side: DesignMetrics.w(34) }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Your password stays on this phone"
                            style: AppTextStyle.text14Bold.poppins
                            color: AppColors.textPrimary
                        }
                    }
                    PrivacyPoint { icon: "smartphone"; text: "Locked in this phone's secure storage, the same place your other passwords are kept." }
                    PrivacyPoint { icon: "cloud-off"; text: "Never sent to our servers. We keep no copy of your MeroShare password." }
                    PrivacyPoint { icon: "eye-off"; text: "Only used to read your stocks and history. We never buy, sell, or move your shares." }
                    PrivacyPoint { icon: "trash-2"; text: "Remove it any time. Logging out erases it too." }
                }
            }
            Pv3Pressable {
                objectName: "consentRow"
                width: parent.width
                implicitHeight: DesignMetrics.w(54)
                tapAction: sheet.consent ? null : () => sheet.acceptConsent()
                Rectangle {
                    width: parent.width
                    height: parent.height
                    radius: DesignMetrics.w(14)
                    color: AppColors.surface
                    border.width: 1
                    border.color: AppColors.border
                    Rectangle {
                        id: tickBox
                        objectName: "consentBox"
                        x: DesignMetrics.w(14)
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(22)
                        height: width
                        radius: DesignMetrics.w(6)
                        color: sheet.consent ? AppColors.brandGreen : "transparent"
                        border.width: 1.5
                        border.color: sheet.consent ? AppColors.brandGreen : AppColors.textTertiary
                        Behavior on color { ColorAnimation { duration: 180 } }
                        AppIcon {
                            anchors.centerIn: parent
                            name: "check"
                            size: DesignMetrics.w(14)
                            color: "white"
                            scale: sheet.consent ? 1 : 0
                            Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
                        }
                    }
                    AppText {
                        anchors.left: tickBox.right
                        anchors.leftMargin: DesignMetrics.w(10)
                        anchors.right: parent.right
                        anchors.rightMargin: DesignMetrics.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.Wrap
                        text: "I agree to store my MeroShare login on this device only"
                        style: AppTextStyle.text12Medium.poppins
                        color: AppColors.textPrimary
                    }
                }
            }
        }
    }

    Component {
        id: form
        Column {
            objectName: "linkForm"
            spacing: DesignMetrics.w(14)
            Column {
                width: parent.width
                spacing: DesignMetrics.w(6)
                AppText { text: "Depository Participant (DP)"; style: AppTextStyle.text12SemiBold.poppins; color: AppColors.textSecondary }
                Pv3Pressable {
                    objectName: "dpPickerBox"
                    width: parent.width
                    implicitHeight: DesignMetrics.w(46)
                    tapAction: () => sheet.openDpPicker()
                    Rectangle {
                        width: parent.width
                        height: parent.height
                        radius: DesignMetrics.w(12)
                        color: AppColors.surface
                        border.width: 1
                        border.color: AppColors.border
                        Row {
                            x: DesignMetrics.w(12)
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: DesignMetrics.w(8)
                            width: parent.width - DesignMetrics.w(44)
                            Rectangle {
                                visible: sheet.dpCode !== ""
                                width: chipText.implicitWidth + DesignMetrics.w(12)
                                height: DesignMetrics.w(22)
                                radius: DesignMetrics.w(6)
                                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
                                AppText { id: chipText; anchors.centerIn: parent; text: sheet.dpCode; style: AppTextStyle.text11SemiBold.poppins; color: AppColors.brandGreen }
                            }
                            AppText {
                                objectName: "dpChoice"
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - DesignMetrics.w(80)
                                elide: Text.ElideRight
                                text: sheet.dpName !== "" ? sheet.dpName : "Select your DP"
                                style: AppTextStyle.text13Medium.poppins
                                color: sheet.dpCode !== "" ? AppColors.textPrimary : AppColors.textTertiary
                            }
                        }
                        AppIcon {
                            anchors.right: parent.right
                            anchors.rightMargin: DesignMetrics.w(12)
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron-down"
                            size: DesignMetrics.w(16)
                            color: AppColors.textTertiary
                        }
                    }
                }
                AppText { text: "Your broker or bank, shown on your MeroShare login page."; style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary }
            }
            Field {
                label: "MeroShare username"
                hint: "Your boid / username"
                onTextChanged: sheet.username = text
            }
            Field {
                label: "MeroShare password"
                hint: "Your MeroShare password"
                hidden: sheet.passwordHidden
                onTextChanged: sheet.password = text
                trailing: Pv3Pressable {
                    objectName: "passwordEye"
                    accessibleName: sheet.passwordHidden ? "Show password" : "Hide password"
                    width: DesignMetrics.w(28)
                    height: width
                    tapAction: () => sheet.passwordHidden = !sheet.passwordHidden
                    AppIcon { anchors.centerIn: parent; name: sheet.passwordHidden ? "eye" : "eye-off"; size: DesignMetrics.w(16); color: AppColors.textTertiary }
                }
            }
            Field {
                label: "Nickname (optional)"
                hint: "e.g. My account, Dad's account"
                note: "Helps when you link more than one demat account."
                onTextChanged: sheet.nickname = text
            }
            Row {
                spacing: DesignMetrics.w(6)
                AppIcon { name: "lock"; size: DesignMetrics.w(12); color: AppColors.textTertiary }
                AppText { text: "Encrypted on this device · never sent to our servers"; style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary }
            }
        }
    }
}
