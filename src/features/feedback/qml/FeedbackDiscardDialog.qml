import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// "Discard your feedback?": answered(true) for Discard, false to keep editing.
Dialog {
    id: dialog
    objectName: "feedbackDiscardDialog"
    signal asked()
    signal answered(bool discarding)

    function ask() {
        asked()
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 360)
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: DesignMetrics.w(20)
    background: Rectangle { radius: DesignMetrics.w(16); color: AppColors.surface; border.color: AppColors.border }

    contentItem: Column {
        spacing: DesignMetrics.w(12)
        AppText {
            width: dialog.availableWidth
            text: "Discard your feedback?"
            wrapMode: Text.WordWrap
            style: AppTextStyle.text16SemiBold.textPrimary
        }
        AppText {
            width: dialog.availableWidth
            text: "What you picked and wrote here will not be sent."
            wrapMode: Text.WordWrap
            style: AppTextStyle.text14Regular.textSecondary
        }
        Row {
            anchors.right: parent.right
            spacing: DesignMetrics.w(8)
            Button {
                objectName: "keepEditing"
                flat: true
                text: "Keep editing"
                Accessible.name: text
                contentItem: AppText { text: parent.text; style: AppTextStyle.text14Medium; color: AppColors.brandGreen }
                onClicked: { dialog.close(); dialog.answered(false) }
            }
            Button {
                objectName: "discardFeedback"
                flat: true
                text: "Discard"
                Accessible.name: text
                contentItem: AppText { text: parent.text; style: AppTextStyle.text14Medium; color: AppColors.loss }
                onClicked: { dialog.close(); dialog.answered(true) }
            }
        }
    }
}
