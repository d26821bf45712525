import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme

// A question on the card colour with "Cancel" and a red confirm button.
// present() promises true, false ("Cancel") or undefined (a tap outside).
//   confirmDialog.createObject(page, {title: ..., text: ..., confirmText: "Remove"}).present()
T.Popup {
    id: dialog
    objectName: "pv3ConfirmDialog"

    property string title
    property string text
    property string confirmText: "Delete"
    property var resolve: null
    property var answer: undefined

    function present() {
        return new Promise(done => {
            dialog.resolve = done
            dialog.open()
        })
    }
    function answerWith(value) {
        answer = value
        close()
    }

    parent: Overlay.overlay
    modal: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 380) : 320
    padding: DesignMetrics.w(20)
    onClosed: {
        if (resolve)
            resolve(answer)
        resolve = null
        dialog.destroy()
    }
    background: Rectangle { radius: DesignMetrics.w(16); color: AppColors.card; border.width: 1; border.color: AppColors.border }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    contentItem: Column {
        spacing: DesignMetrics.w(12)
        AppText {
            objectName: "confirmTitle"
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            style: AppTextStyle.text16Bold.poppins
            color: AppColors.textPrimary
            text: dialog.title
        }
        AppText {
            objectName: "confirmText"
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeight: 1.5
            style: AppTextStyle.text12Regular.poppins
            color: AppColors.textSecondary
            text: dialog.text
        }
        Row {
            anchors.right: parent.right
            spacing: DesignMetrics.w(8)
            Button {
                objectName: "confirmCancel"
                flat: true
                text: "Cancel"
                palette.buttonText: AppColors.textSecondary
                onClicked: dialog.answerWith(false)
            }
            Button {
                objectName: "confirmYes"
                flat: true
                font.weight: Font.DemiBold
                text: dialog.confirmText
                palette.buttonText: AppColors.loss
                onClicked: dialog.answerWith(true)
            }
        }
    }
}
