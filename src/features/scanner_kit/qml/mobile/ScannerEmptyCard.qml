import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Nothing matched: an icon, a title and the page's sentence, centred.
ScannerPanel {
    id: card

    property string title
    property string message
    property string icon: "search-x"

    inset: DesignMetrics.w(18)

    Column {
        width: parent.width
        topPadding: DesignMetrics.w(6)
        bottomPadding: DesignMetrics.w(6)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: card.icon
            size: DesignMetrics.sp(30)
            color: AppColors.textTertiary
        }
        Item { width: 1; height: DesignMetrics.w(12) }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.title
            style: AppTextStyle.base.size(14).weight(600).textPrimary
        }
        Item { width: 1; height: DesignMetrics.w(6) }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.message
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
}
