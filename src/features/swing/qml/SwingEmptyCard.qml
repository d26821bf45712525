import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// Nothing to list: a brand-green glyph in a tinted circle, the title and the
// page's sentence.
ScannerPanel {
    id: card

    property string title
    property string message
    property string icon: "search-x"

    inset: DesignMetrics.w(14)
    radius: DesignMetrics.w(14)

    Column {
        width: parent.width
        spacing: DesignMetrics.w(8)
        Rectangle {
            objectName: "emptyGlyph"
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(44)
            height: width
            radius: width / 2
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
            AppIcon {
                anchors.centerIn: parent
                name: card.icon
                size: DesignMetrics.sp(20)
                color: AppColors.brandGreen
            }
        }
        AppText {
            objectName: "emptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.title
            style: AppTextStyle.base.size(14).weight(600).textPrimary
        }
        AppText {
            objectName: "emptyMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.message
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
}
