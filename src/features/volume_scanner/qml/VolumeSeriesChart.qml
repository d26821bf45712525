import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.VolumeScanner

// A stock's daily volume as bars against its moving average; the bars that
// reach the spike multiplier take the day's direction colour.
Item {
    id: chart

    property var points: [] // [{ day, volume, avgVolume, direction }]
    property bool loading: false
    property string error: ""
    property real threshold: 2

    readonly property real peak: {
        let most = 1
        for (const p of points)
            most = Math.max(most, p.volume ?? 0, p.avgVolume ?? 0)
        return most
    }

    AppText {
        anchors.centerIn: parent
        visible: chart.points.length === 0
        text: chart.loading ? "Loading history..." : chart.error !== "" ? chart.error : "No history yet"
        style: chart.error !== "" && !chart.loading ? AppTextStyle.text12Regular.loss : AppTextStyle.text12Regular.textSecondary
    }
    Row {
        objectName: "seriesBars"
        anchors.fill: parent
        spacing: 1
        Repeater {
            model: chart.points
            Item {
                required property var modelData
                readonly property bool spike: (modelData.avgVolume ?? 0) > 0
                    && (modelData.volume ?? 0) >= chart.threshold * modelData.avgVolume
                width: Math.max(1, (chart.width - (chart.points.length - 1)) / Math.max(1, chart.points.length))
                height: chart.height
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: (parent.modelData.volume ?? 0) / chart.peak * chart.height
                    color: !parent.spike ? AppColors.border
                        : parent.modelData.direction === "bullish" ? AppColors.brandGreen
                        : parent.modelData.direction === "bearish" ? AppColors.loss : AppColors.textTertiary
                }
                Rectangle {
                    visible: (parent.modelData.avgVolume ?? 0) > 0
                    y: chart.height - (parent.modelData.avgVolume ?? 0) / chart.peak * chart.height
                    width: parent.width
                    height: 1.5
                    color: AppColors.textSecondary
                }
            }
        }
    }
}
