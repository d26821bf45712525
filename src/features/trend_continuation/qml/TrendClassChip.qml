import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TrendContinuation

// The class pill: a dot and "Uptrend", "Downtrend", "Sideways" in the class colour.
Rectangle {
    id: chip
    objectName: "trendClassChip"

    property string trendClass
    property color tone: AppColors.textTertiary

    implicitWidth: line.implicitWidth + DesignMetrics.w(16)
    implicitHeight: line.implicitHeight + DesignMetrics.w(6)
    radius: height / 2
    color: AppColors.withOpacityFactor(tone, 0.13)
    border.width: 1
    border.color: AppColors.withOpacityFactor(tone, 0.3)

    Row {
        id: line
        anchors.centerIn: parent
        spacing: DesignMetrics.w(5)
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(6); height: width; radius: width / 2
            color: chip.tone
        }
        AppText { text: TrendKit.label(chip.trendClass); style: AppTextStyle.text11Bold.color(chip.tone) }
    }
}
