import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A failed load: the icon, "Failed to load", the sentence and "Retry".
Column {
    id: view
    objectName: "biError"

    property string message

    signal retry()

    spacing: DesignMetrics.w(8)
    width: Math.min(parent ? parent.width - 48 : 320, 420)

    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "alert-circle"
        size: DesignMetrics.sp(40)
        color: AppColors.loss
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Failed to load"
        style: AppTextStyle.base.size(15).weight(600).textPrimary
    }
    AppText {
        objectName: "biErrorMessage"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: view.message
        style: AppTextStyle.base.size(12).textSecondary
    }
    AppButton {
        objectName: "biRetry"
        anchors.horizontalCenter: parent.horizontalCenter
        type: ButtonType.Text
        label: "Retry"
        onClicked: view.retry()
    }
}
