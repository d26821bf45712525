import QtQuick
import QtQuick.Dialogs
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Profile

// Edits the signed-in user's name, phone number, level and photo. Closes its
// `dialog` with true once saved, false on "Cancel"; the picked photo is
// uploaded only on "Save".
Item {
    id: sheet
    objectName: "profileEditSheet"

    property var dialog
    readonly property ProfileEditState edit: editWatch.value
    readonly property bool inDeskDialog: dialog !== undefined && dialog !== null && dialog.sheet === true
    readonly property bool saving: edit !== null && edit.saving

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 16 + 20

    ProfileEditWatch {
        id: editWatch
        onValueChanged: if (value) {
            value.open()
            nameField.text = value.name
            phoneField.text = value.phone
        }
    }

    FileDialog {
        id: photoDialog
        title: "Choose a profile photo"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Images (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.heic *.tif *.tiff)"]
        onAccepted: if (sheet.edit) sheet.edit.finishPick(selectedFile)
        onRejected: if (sheet.edit) sheet.edit.finishPick("")
    }

    function pickPhoto() {
        if (edit && edit.beginPick())
            photoDialog.open()
    }

    function save() {
        if (!edit || edit.saving)
            return
        const nameValid = nameField.validate()
        const phoneValid = phoneField.validate()
        if (!nameValid || !phoneValid)
            return
        edit.save(nameField.text, phoneField.text).then(saved => {
            if (saved === true && sheet.dialog)
                sheet.dialog.closeWith(true)
        })
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 36
        clip: true
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: content
            x: 16
            y: 16
            width: sheet.width - 32
            spacing: 14

            Row {
                width: parent.width
                spacing: 14

                Item {
                    id: editableAvatar
                    objectName: "editableAvatar"
                    width: 62
                    height: 62
                    Accessible.role: Accessible.Button
                    Accessible.name: "Choose a new photo"

                    ProfileAvatar {
                        anchors.fill: parent
                        size: 62
                        photoUrl: sheet.edit ? sheet.edit.photoUrl : ""
                        picked: sheet.edit && sheet.edit.hasPickedPhoto ? sheet.edit.pickedPreview : ""
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Qt.rgba(0, 0, 0, 0.35)
                        opacity: sheet.edit && sheet.edit.picking ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 160 } }
                        ProgressRing {
                            anchors.centerIn: parent
                            visible: parent.opacity > 0
                            width: 20
                            height: 20
                            strokeWidth: 2
                        }
                    }
                    Rectangle {
                        x: -4
                        y: parent.height - height + 4
                        width: 28
                        height: 28
                        radius: 14
                        color: AppColors.brandGreen
                        border.width: 2
                        border.color: AppColors.card
                        AppIcon {
                            anchors.centerIn: parent
                            name: "camera"
                            size: 14
                            color: "white"
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: sheet.edit !== null && !sheet.edit.picking && !sheet.edit.saving
                        cursorShape: Qt.PointingHandCursor
                        onClicked: sheet.pickPhoto()
                    }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 62 - 14
                    spacing: 4
                    AppText {
                        text: "Edit profile"
                        style: AppTextStyle.base.text18.bold.textPrimary.spaceGrotesk
                    }
                    AppText {
                        objectName: "photoHint"
                        width: parent.width
                        wrapMode: Text.Wrap
                        readonly property bool ready: sheet.edit !== null && sheet.edit.hasPickedPhoto
                        text: ready ? "New photo ready \u2014 tap Save to apply it." : "Tap the photo to choose a new one."
                        style: ready ? AppTextStyle.base.text12.medium.poppins.color(AppColors.brandGreen)
                                     : AppTextStyle.base.text12.regular.textTertiary.poppins
                    }
                }
            }

            ProfileTextField {
                id: nameField
                objectName: "nameField"
                width: parent.width
                label: "Name"
                icon: "user"
                validator: text => sheet.edit ? sheet.edit.nameError(text) : ""
                onAccepted: phoneField.field.forceActiveFocus()
            }

            ProfileTextField {
                objectName: "emailField"
                width: parent.width
                label: "Email"
                icon: "mail"
                readOnly: true
                text: sheet.edit ? sheet.edit.email : ""
                note: "Email cannot be changed here."
            }

            ProfileTextField {
                id: phoneField
                objectName: "phoneField"
                width: parent.width
                label: "Phone number"
                icon: "phone"
                inputMethodHints: Qt.ImhDialableCharactersOnly
                inputValidator: RegularExpressionValidator { regularExpression: /[0-9+ ]*/ }
                maximumLength: 18
                validator: text => sheet.edit ? sheet.edit.phoneError(text) : ""
                onAccepted: phoneField.field.focus = false
            }

            AppText {
                text: "Experience level"
                style: AppTextStyle.base.text12.semiBold.textSecondary.poppins
            }

            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: sheet.edit ? sheet.edit.levels : []
                    Rectangle {
                        id: chip
                        required property var modelData
                        readonly property bool selected: sheet.edit !== null && sheet.edit.level === modelData.name
                        objectName: "levelChip_" + modelData.name
                        width: chipRow.implicitWidth + 24
                        height: 36
                        radius: 18
                        color: selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) : AppColors.background
                        border.width: 1
                        border.color: selected ? AppColors.brandGreen : AppColors.border
                        Accessible.role: Accessible.RadioButton
                        Accessible.checked: selected
                        Accessible.name: modelData.label
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 6
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: chip.selected ? "check-circle" : "circle"
                                size: 15
                                color: chip.selected ? AppColors.brandGreen : AppColors.textTertiary
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: chip.modelData.label
                                style: chip.selected ? AppTextStyle.base.text13.semiBold.poppins.color(AppColors.brandGreen)
                                                     : AppTextStyle.base.text13.medium.textSecondary.poppins
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: sheet.edit.toggleLevel(chip.modelData.name)
                        }
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 10
                topPadding: 6
                SheetButton {
                    objectName: "editCancel"
                    width: (parent.width - 10) / 2
                    label: "Cancel"
                    action: sheet.saving ? null : () => { if (sheet.dialog) sheet.dialog.closeWith(false) }
                }
                SheetButton {
                    objectName: "editSave"
                    width: (parent.width - 10) / 2
                    label: "Save"
                    primary: true
                    busy: sheet.saving
                    action: sheet.saving ? null : () => sheet.save()
                }
            }
        }
    }
}
