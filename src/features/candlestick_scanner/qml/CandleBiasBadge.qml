import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.CandlestickScanner

// The bias as a tinted pill with its dot.
Rectangle {
    id: badge

    property string bias

    readonly property color tone: CandleWords.biasColor(bias, AppColors.isDark)

    objectName: "biasBadge"
    implicitWidth: row.implicitWidth + 2 * DesignMetrics.w(8)
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(3)
    radius: height / 2
    color: Qt.alpha(tone, 0.13)
    border.color: Qt.alpha(tone, 0.32)
    border.width: 1

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(5)
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(6)
            height: width
            radius: width / 2
            color: badge.tone
        }
        AppText {
            objectName: "biasBadgeText"
            anchors.verticalCenter: parent.verticalCenter
            text: CandleWords.biasLabel(badge.bias)
            style: AppTextStyle.base.size(10).weight(700).color(badge.tone)
        }
    }
}
