import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.TrendlineBreakout

// Three months of prices with the row's trendline drawn in over 700 ms:
// the price first, the line from A to B over the second half, then the
// projection and the break. Another symbol or kind starts it again.
Rectangle {
    id: card
    objectName: "trendlineChartCard"

    property var row: null
    property color tone: AppColors.gain

    readonly property string revealKey: row ? "tl-" + row.symbol + "-" + row.kind : ""
    readonly property alias chart: chart

    height: 260
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.color: AppColors.border

    FeatureChartSeriesWatch { id: series; symbol: card.row ? card.row.symbol : "" }

    onRevealKeyChanged: reveal.restart()
    Component.onCompleted: reveal.restart()

    NumberAnimation {
        id: reveal
        target: chart
        property: "progress"
        from: 0
        to: 1
        duration: ReducedMotion.enabled ? 0 : 700
        easing.type: Easing.OutCubic
    }

    TrendlineChart {
        id: chart
        objectName: "trendlineChart"
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(8)
        width: parent.width - DesignMetrics.w(16)
        height: parent.height - DesignMetrics.w(12)
        visible: body === "chart"
        source: series.value
        row: card.row
        progress: 0
        priceColor: AppColors.textPrimary
        accentColor: card.tone
        gridColor: AppColors.border
        labelColor: AppColors.textTertiary
        cardColor: AppColors.card
        gutter: DesignMetrics.w(44)
        Accessible.ignored: true
    }
    ScannerShimmer {
        anchors.fill: parent
        visible: chart.body === "loading"
        ScannerBone { width: parent.width; height: parent.height; radius: 12 }
    }
    Column {
        objectName: "trendlineChartNote"
        anchors.centerIn: parent
        visible: chart.body === "failed" || chart.body === "short"
        spacing: DesignMetrics.w(6)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: chart.body === "failed" ? "alert-triangle" : "chart-line"; size: 22; color: AppColors.textTertiary }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chart.body === "failed" ? "Chart unavailable right now." : "Not enough price history yet."
            style: AppTextStyle.text11Regular.textTertiary
        }
    }
}
