import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The leaderboard could not load and there is nothing to show: why, and Retry.
ColumnLayout {
    id: block

    property string message
    signal retry()

    spacing: 8

    AppIcon { Layout.alignment: Qt.AlignHCenter; name: "alert-circle"; size: 40; color: AppColors.loss }
    AppText {
        Layout.alignment: Qt.AlignHCenter
        text: "Could not load leaderboard"
        style: AppTextStyle.text16Medium.textPrimary
    }
    AppText {
        objectName: "errorText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        text: block.message
        style: AppTextStyle.text13Regular.textSecondary
    }
    CustomButton {
        objectName: "retryButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        label: "Retry"
        color: AppColors.brandGreen
        radius: 8
        horizontalPadding: 24
        verticalPadding: 10
        textStyle: AppTextStyle.text14Medium.white
        onPressed: block.retry()
    }
}
