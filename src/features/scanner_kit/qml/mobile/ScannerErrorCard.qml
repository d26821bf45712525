import QtQuick
import Tessaron.Core
import Tessaron.Theme

// What failed and the notifier's sentence, with "Try again".
ScannerPanel {
    id: card

    property string title
    property string message

    signal retry()

    Column {
        width: parent.width
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.title
            style: AppTextStyle.base.size(14).weight(600).textPrimary
        }
        Item { width: 1; height: DesignMetrics.w(6) }
        AppText {
            objectName: "errorMessage"
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.message
            style: AppTextStyle.text12Regular.textSecondary
        }
        Item { width: 1; height: DesignMetrics.w(10) }
        Row {
            objectName: "errorRetry"
            spacing: DesignMetrics.w(6)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "refresh-cw"
                size: DesignMetrics.sp(15)
                color: AppColors.brandGreen
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Try again"
                style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
            }
            TapHandler { onTapped: card.retry() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
