import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A titled paragraph of the learn sheet.
Column {
    id: section

    property string icon
    property string title
    property string body

    Row {
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: section.icon
            size: DesignMetrics.sp(16)
            color: AppColors.textSecondary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: section.title
            style: AppTextStyle.base.size(14).weight(600).textPrimary
        }
    }
    Item { width: 1; height: DesignMetrics.w(8) }
    AppText {
        width: section.width
        wrapMode: Text.WordWrap
        text: section.body
        style: AppTextStyle.text14Regular.textSecondary.height(1.5)
    }
}
