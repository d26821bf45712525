import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A read that failed, said where its figures or rows would be: what could
// not be loaded, the error's sentence and Retry. Never an empty state or a
// zero in its place.
Column {
    id: failure

    property string title: "Could not load"
    property string message
    signal retry()

    spacing: 6

    Row {
        spacing: 6
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "alert-circle"; size: 16; color: AppColors.loss }
        AppText { objectName: "failureTitle"; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text13SemiBold; color: AppColors.loss; text: failure.title }
    }
    AppText {
        objectName: "failureMessage"
        visible: text !== ""
        width: parent.width
        wrapMode: Text.WordWrap
        style: AppTextStyle.text11Regular
        color: AppColors.textSecondary
        text: failure.message
    }
    PaperButton {
        objectName: "retryButton"
        height: 34
        tone: AppColors.violet
        outlined: true
        label: "Retry"
        onClicked: failure.retry()
    }
}
