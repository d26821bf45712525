import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A small brand-green spinner and what is being done.
WlPanel {
    id: card
    property string message: ""

    Row {
        width: parent.width
        spacing: DesignMetrics.w(10)
        BusyIndicator {
            width: DesignMetrics.w(20)
            height: width
            running: card.visible
            palette.dark: AppColors.brandGreen
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: card.message
            style: AppTextStyle.text13Regular.textSecondary
        }
    }
}
