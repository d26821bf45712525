import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// "Scanning stocks...": a spinner and the page's sentence on a panel.
ScannerPanel {
    id: card

    property string message

    Row {
        width: parent.width
        spacing: DesignMetrics.w(14)
        ProgressRing {
            id: spinner
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(22)
            height: DesignMetrics.w(22)
            strokeWidth: 2.4
            color: AppColors.brandGreen
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - spinner.width - parent.spacing
            wrapMode: Text.WordWrap
            text: card.message
            style: AppTextStyle.text13Medium.textSecondary
        }
    }
}
