import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// Nothing matched: an icon in a tinted circle over a title and a message.
MarketScanPanel {
    id: prompt

    property string icon: "search-x"
    property string title
    property string message

    inset: DesignMetrics.w(18)

    Column {
        width: (parent ? parent.width : 0)
        spacing: DesignMetrics.w(8)
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(52)
            height: width
            radius: width / 2
            color: Qt.rgba(AppColors.brandGreen.r, AppColors.brandGreen.g, AppColors.brandGreen.b, 0.1)
            AppIcon {
                anchors.centerIn: parent
                name: prompt.icon
                size: DesignMetrics.sp(24)
                color: AppColors.brandGreen
            }
        }
        AppText {
            objectName: "emptyTitle"
            width: (parent ? parent.width : 0)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: prompt.title
            style: AppTextStyle.text14SemiBold.textPrimary
        }
        AppText {
            objectName: "emptyMessage"
            width: (parent ? parent.width : 0)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: prompt.message
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
}
