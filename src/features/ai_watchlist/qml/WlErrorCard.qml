import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A failure with its sentence and "Try again".
WlPanel {
    id: card
    property string title: ""
    property string message: ""
    signal retry()

    Column {
        width: parent.width
        spacing: DesignMetrics.w(6)
        AppText { text: card.title; style: AppTextStyle.text14SemiBold.textPrimary }
        AppText {
            width: parent.width
            text: card.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            style: AppTextStyle.text13Regular.textSecondary
        }
        Row {
            objectName: "tryAgain"
            spacing: DesignMetrics.w(6)
            Accessible.role: Accessible.Button
            Accessible.name: "Try again"
            activeFocusOnTab: true
            Keys.onReturnPressed: card.retry()
            Keys.onSpacePressed: card.retry()
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "rotate-ccw"; size: DesignMetrics.sp(14); color: AppColors.brandGreen }
            AppText { text: "Try again"; style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen) }
            TapHandler { onTapped: card.retry() }
        }
    }
}
