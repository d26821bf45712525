import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The body of the list name dialog: one field (at most 30 characters, its
// length shown), "Cancel" and the confirm button, which, like Enter, works
// only while the trimmed name is not empty. Closes with the trimmed name.
Column {
    id: body
    objectName: "deskWatchlistNameDialog"

    property var dialog
    property string initial: ""
    property string confirmLabel: "Save"
    readonly property string trimmed: field.text.trim()
    readonly property int maxLength: 30

    function submit() {
        if (trimmed.length > 0 && dialog)
            dialog.closeWith(trimmed)
    }

    width: 332
    spacing: 16

    Item {
        width: parent.width
        height: 38
        Rectangle {
            anchors.fill: parent
            radius: 9
            color: "transparent"
            border.width: 1
            border.color: Qt.alpha(DeskPalette.brandGreen, 0.6)
        }
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: field.text.length === 0
            text: "Name"
            style: DeskText.body.color(DeskPalette.textMuted)
        }
        TextInput {
            id: field
            objectName: "deskWatchlistNameField"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: counter.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: body.initial
            maximumLength: body.maxLength
            clip: true
            activeFocusOnTab: true
            selectByMouse: true
            font: DeskText.body.font
            color: DeskPalette.text
            selectionColor: DeskPalette.selected
            selectedTextColor: DeskPalette.text
            Accessible.role: Accessible.EditableText
            Accessible.name: "Name"
            onAccepted: body.submit()
            Component.onCompleted: {
                selectAll()
                forceActiveFocus()
            }
        }
        AppText {
            id: counter
            objectName: "deskWatchlistNameCounter"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: field.text.length + "/" + body.maxLength
            style: DeskText.caption
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        DeskButton {
            objectName: "deskWatchlistNameCancel"
            label: "Cancel"
            pressAction: () => body.dialog.closeWith(undefined)
        }
        DeskButton {
            objectName: "deskWatchlistNameConfirm"
            label: body.confirmLabel
            primary: true
            pressAction: body.trimmed.length > 0 ? () => body.submit() : null
        }
    }
}
