import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The first load of a strategy: a spinner and "Finding the picks…", filling
// the visible room so that a pull still refreshes.
Item {
    id: loading
    objectName: "detailLoading"

    property real room: DesignMetrics.w(400)
    property string text: "Finding the picks…"

    implicitHeight: room

    Column {
        y: DesignMetrics.w(120)
        width: parent.width
        spacing: DesignMetrics.w(14)
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: loading.visible
            palette.dark: AppColors.brandGreen
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: loading.text
            style: AppTextStyle.text13Regular.textSecondary
        }
    }
}
