import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.DowTheory

// The inspector's chart: three months of prices with the signal drawn on a
// faint group box; a skeleton while loading, an icon when there is no chart.
Rectangle {
    id: box
    objectName: "dowDeskChart"

    property string kind: "level"
    property var row: null
    property color tone: DeskPalette.gain

    height: 168
    radius: 8
    color: AppColors.isDark ? "#14ffffff" : "#0d0f172a"

    FeatureChartSeriesWatch { id: series; symbol: box.row ? box.row.symbol : "" }

    DowSignalChart {
        id: chart
        x: 10
        y: 10
        width: parent.width - 16
        height: parent.height - 16
        visible: body === "chart"
        source: series.value
        kind: box.kind
        row: box.row
        lineColor: box.tone
        targetColor: DeskPalette.gain
        brandColor: DeskPalette.brandGreen
        tagColor: AppColors.card
    }
    DeskSkeleton { anchors.fill: chart; visible: chart.body === "loading"; radius: 6 }
    AppIcon {
        objectName: "dowDeskChartEmpty"
        anchors.centerIn: parent
        visible: chart.body === "failed" || chart.body === "short"
        name: "chart-line"
        size: 20
        color: DeskPalette.textMuted
    }
}
