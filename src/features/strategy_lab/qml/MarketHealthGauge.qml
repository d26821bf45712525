import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The market's health as a half dial, with its share and a word under it.
Column {
    id: gauge

    property real value: 0 // percent
    property bool healthy: false
    property real size: DesignMetrics.w(120)

    readonly property color accent: healthy ? AppColors.gain : AppColors.loss

    spacing: DesignMetrics.w(2)

    StrategyGaugePainter {
        objectName: "dial"
        width: gauge.size
        height: gauge.size / 2
        value: gauge.value
        accent: gauge.accent
        track: Qt.alpha(AppColors.textTertiary, 0.18)
        surface: AppColors.surface
        unit: DesignMetrics.w(1)
        Accessible.ignored: true
    }
    AppText {
        objectName: "gaugeValue"
        anchors.horizontalCenter: parent.horizontalCenter
        text: (StrategyCharts.gaugeFraction(gauge.value) * 100).toFixed(0) + "%"
        style: AppTextStyle.text22Bold.color(gauge.accent)
    }
    AppText {
        objectName: "gaugeWord"
        anchors.horizontalCenter: parent.horizontalCenter
        text: gauge.healthy ? "Healthy" : "Weak"
        style: AppTextStyle.text12SemiBold.color(gauge.accent)
    }
}
