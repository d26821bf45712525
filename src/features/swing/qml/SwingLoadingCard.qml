import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit

// A swing load on its way: a brand-green spinner over the page's sentence.
ScannerPanel {
    id: card

    property string message

    inset: DesignMetrics.w(14)
    radius: DesignMetrics.w(14)

    Column {
        width: parent.width
        spacing: DesignMetrics.w(14)
        ProgressRing {
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(24)
            height: DesignMetrics.w(24)
            strokeWidth: 2.2
            color: AppColors.brandGreen
        }
        AppText {
            objectName: "loadingMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.message
            style: AppTextStyle.text12Medium.textSecondary
        }
    }
}
