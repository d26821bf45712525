import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Nothing to show: an icon over a centred sentence, on a panel.
SmcPanel {
    id: card

    property string message
    property string icon: "search-x"

    Column {
        width: parent.width
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: card.icon
            size: DesignMetrics.sp(30)
            color: AppColors.textTertiary
        }
        Item { width: 1; height: DesignMetrics.w(10) }
        AppText {
            objectName: "emptyMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.message
            style: AppTextStyle.text13Medium.textSecondary
        }
    }
}
