import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Nothing matched the query.
WlPanel {
    id: card
    property string message: "No stocks matched. Try another sector."

    Column {
        width: parent.width
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "search-x"; size: DesignMetrics.sp(36); color: AppColors.textTertiary }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.message
            wrapMode: Text.WordWrap
            style: AppTextStyle.text13Regular.textSecondary
        }
    }
}
