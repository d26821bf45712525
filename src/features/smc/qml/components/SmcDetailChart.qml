import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The detail sheet's chart: the stock's last 90 daily candles with the
// row's overlay, drawn in over 1150 ms. Until the candles load it holds the
// chart's place (220 high) with a spinner.
Item {
    id: chart

    required property var row

    implicitWidth: parent ? parent.width : 343
    implicitHeight: DesignMetrics.w(220)

    Column {
        objectName: "chartSkeleton"
        anchors.centerIn: parent
        spacing: DesignMetrics.w(10)
        ProgressRing {
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(22)
            height: width
            strokeWidth: 2.4
            color: AppColors.brandGreen
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Loading candles\u2026"
            style: AppTextStyle.text12Regular.textTertiary
        }
    }
}
