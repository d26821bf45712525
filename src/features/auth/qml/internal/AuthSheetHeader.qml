import QtQuick
import Tessaron.Core
import Tessaron.Theme

// An icon badge and a title, the head of the sign-in sheets and forms.
Column {
    id: header

    property string icon
    property string title

    spacing: DesignMetrics.w(10)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: DesignMetrics.w(52)
        height: width
        radius: DesignMetrics.w(16)
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)

        AppIcon {
            anchors.centerIn: parent
            name: header.icon
            size: DesignMetrics.w(24)
            color: AppColors.brandGreen
        }
    }

    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: header.title
        style: AppTextStyle.text18Bold.spaceGrotesk.textPrimary
    }
}
