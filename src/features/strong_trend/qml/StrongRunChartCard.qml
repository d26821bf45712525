import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.StrongTrend

// Six months of daily candles with the row's swings on them, in a frame
// that keeps its size through loading, failure and a short series. The
// drawing animates once per symbol; the overlay joins at 0.55.
Rectangle {
    id: frame
    objectName: "strongRunChart"

    property var row: null
    readonly property string symbol: row ? row.symbol : ""
    readonly property alias body: chart.body

    height: DesignMetrics.w(280)
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.color: AppColors.border

    StrongSeriesWatch { id: series; symbol: frame.symbol }

    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: DesignMetrics.w(8)
        anchors.rightMargin: DesignMetrics.w(8)
        anchors.topMargin: DesignMetrics.w(14)
        anchors.bottomMargin: DesignMetrics.w(10)

        StrongRunChart {
            id: chart
            objectName: "strongCandles"
            anchors.fill: parent
            visible: body === "chart"
            layer.enabled: visible
            source: series.value
            row: frame.row
            gainColor: AppColors.gain
            lossColor: AppColors.loss
            gridColor: AppColors.border
            labelColor: AppColors.textTertiary
            mutedColor: AppColors.textTertiary
            ringColor: AppColors.card
            levelColor: "#C98F0A"
            rightMargin: DesignMetrics.w(42)
            topMargin: DesignMetrics.w(14)
            bottomMargin: DesignMetrics.w(18)
            progress: 0
            property string shownFor: ""
            onBodyChanged: frame.reveal()
            NumberAnimation on progress { id: revealAnimation; running: false; from: 0; to: 1; duration: 650; easing.type: Easing.OutCubic }
        }
        ScannerShimmer {
            anchors.fill: parent
            visible: chart.body === "loading"
            ScannerBone { width: parent.width; height: parent.height; radius: DesignMetrics.w(12) }
        }
        Column {
            objectName: "strongChartNote"
            anchors.centerIn: parent
            visible: chart.body === "failed" || chart.body === "short"
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: chart.body === "failed" ? "alert-triangle" : "chart-line"; size: DesignMetrics.sp(20); color: AppColors.textTertiary }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: chart.body === "failed" ? "Chart unavailable right now." : "Not enough price history yet."
                style: AppTextStyle.text11Regular.textTertiary
            }
        }
    }

    // Once per symbol: later rebuilds of the same symbol keep the drawing as it is.
    function reveal() {
        if (chart.body !== "chart" || chart.shownFor === "detail-" + frame.symbol)
            return
        chart.shownFor = "detail-" + frame.symbol
        revealAnimation.restart()
    }
    onSymbolChanged: reveal()
    Component.onCompleted: reveal()
}
