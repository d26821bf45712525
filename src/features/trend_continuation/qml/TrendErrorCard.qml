import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A failed load: "Could not load the scanner", the sentence and "Retry".
Rectangle {
    id: card

    property string message
    signal retry()

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(16)
    radius: DesignMetrics.w(14)
    color: AppColors.withOpacityFactor(AppColors.loss, 0.08)
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.loss, 0.25)

    Column {
        id: column
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(16)
        width: parent.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "info"; size: DesignMetrics.sp(26); color: AppColors.loss }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Could not load the scanner"
            style: AppTextStyle.text14SemiBold.textPrimary
        }
        AppText {
            objectName: "trendErrorMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.message
            style: AppTextStyle.text12Regular.textSecondary
        }
        Row {
            objectName: "trendRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "refresh-cw"; size: DesignMetrics.sp(14); color: AppColors.brandGreen }
            AppText { text: "Retry"; style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen) }
            TapHandler { onTapped: card.retry() }
        }
    }
}
