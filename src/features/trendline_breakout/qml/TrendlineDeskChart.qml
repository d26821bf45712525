import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.TrendlineBreakout

// The inspector's chart: the whole line at once on a faint group box; a
// skeleton while loading, an icon when there is no chart.
Rectangle {
    id: box
    objectName: "trendlineDeskChart"

    property var row: null
    property color tone: DeskPalette.gain

    height: 190
    radius: 8
    color: AppColors.isDark ? "#14ffffff" : "#0d0f172a"

    FeatureChartSeriesWatch { id: series; symbol: box.row ? box.row.symbol : "" }

    TrendlineChart {
        id: chart
        x: 8
        y: 12
        width: parent.width - 14
        height: parent.height - 20
        visible: body === "chart"
        source: series.value
        row: box.row
        progress: 1
        priceColor: DeskPalette.text
        accentColor: box.tone
        gridColor: AppColors.isDark ? "#14ffffff" : "#140f172a"
        gridOpacity: 1
        labelColor: DeskPalette.textMuted
        cardColor: DeskPalette.surface
    }
    DeskSkeleton { anchors.fill: chart; visible: chart.body === "loading"; radius: 6 }
    AppIcon {
        objectName: "trendlineDeskChartEmpty"
        anchors.centerIn: parent
        visible: chart.body === "failed" || chart.body === "short"
        name: "chart-line"
        size: 20
        color: DeskPalette.textMuted
    }
}
