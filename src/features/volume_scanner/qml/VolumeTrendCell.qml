import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.VolumeScanner

// One stock on one session of the trend: the ratio on the day's price colour,
// stronger the bigger the spike; a dash on a faint box without a reading.
Rectangle {
    id: cell

    property var ratio: null // number, or null/undefined for no reading
    property color tone: AppColors.textTertiary

    readonly property bool hasRatio: ratio !== null && ratio !== undefined
    readonly property real shade: hasRatio ? VolumeKit.trendShade(ratio) : 0

    implicitWidth: DesignMetrics.w(hasRatio ? 42 : 38)
    implicitHeight: DesignMetrics.w(28)
    radius: DesignMetrics.w(8)
    color: hasRatio ? AppColors.withOpacityFactor(tone, shade) : AppColors.withOpacityFactor(AppColors.background, 0.4)
    border.width: 1
    border.color: AppColors.withOpacityFactor(hasRatio ? tone : AppColors.border, 0.4)

    AppText {
        anchors.centerIn: parent
        text: cell.hasRatio ? VolumeKit.ratio(cell.ratio) : "\u2014"
        style: cell.hasRatio ? AppTextStyle.text11SemiBold.color("white") : AppTextStyle.text11Regular.textTertiary
    }
}
