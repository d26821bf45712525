import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.Kit

// A failed load in a loss-tinted box: the icon, what failed, the sentence
// and "Retry", centred. The trendline, channel and range pages use it.
Rectangle {
    id: card

    property string title: "Could not load the scanner"
    property string message

    signal retry()

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(16)
    radius: DesignMetrics.w(14)
    color: AppColors.withOpacityFactor(AppColors.loss, 0.08)
    border.color: AppColors.withOpacityFactor(AppColors.loss, 0.25)

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * DesignMetrics.w(16)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.sp(26); color: AppColors.loss }
        Item { width: 1; height: DesignMetrics.w(9) }
        AppText {
            objectName: "retryCardTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.title
            style: AppTextStyle.text14SemiBold.textPrimary
        }
        Item { width: 1; height: DesignMetrics.w(5) }
        AppText {
            objectName: "retryCardMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.message
            style: AppTextStyle.text12Regular.textSecondary
        }
        Item { width: 1; height: DesignMetrics.w(11) }
        DeskHover {
            objectName: "retryCardButton"
            anchors.horizontalCenter: parent.horizontalCenter
            padding: DesignMetrics.w(6)
            leftPadding: DesignMetrics.w(8)
            rightPadding: DesignMetrics.w(8)
            radius: 8
            accessibleName: "Retry"
            tapAction: () => card.retry()
            Row {
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "rotate-cw"; size: DesignMetrics.sp(15); color: AppColors.brandGreen }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Retry"; style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen) }
            }
        }
    }
}
