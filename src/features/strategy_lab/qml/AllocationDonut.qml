import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// How much of the money is in stocks: a ring with the share in its middle.
Item {
    id: donut

    property real stocksShare: 0 // percent
    property real size: DesignMetrics.w(110)

    readonly property real fraction: Math.max(0, Math.min(100, stocksShare)) / 100

    implicitWidth: size
    implicitHeight: size

    StrategyDonutPainter {
        objectName: "ring"
        anchors.fill: parent
        fraction: donut.fraction
        stocks: AppColors.brandGreen
        cash: Qt.alpha(AppColors.textTertiary, 0.30)
        unit: DesignMetrics.w(1)
        Accessible.ignored: true
    }
    Column {
        anchors.centerIn: parent
        AppText {
            objectName: "donutShare"
            anchors.horizontalCenter: parent.horizontalCenter
            text: (donut.fraction * 100).toFixed(0) + "%"
            style: AppTextStyle.text18Bold
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "in stocks"
            style: AppTextStyle.text10Medium.color(AppColors.textTertiary)
        }
    }
}
