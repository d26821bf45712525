import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// "Error: " and the message in the loss colour, with "Retry" under it.
Column {
    id: view

    property string message

    signal retry()

    spacing: 12
    AppText {
        objectName: "indicesErrorText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Error: " + view.message
        style: AppTextStyle.text13Regular
        color: AppColors.loss
    }
    AppButton {
        objectName: "indicesRetry"
        anchors.horizontalCenter: parent.horizontalCenter
        label: "Retry"
        onClicked: view.retry()
    }
}
