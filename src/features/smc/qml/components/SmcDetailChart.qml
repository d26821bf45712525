import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Smc

// The detail sheet's chart: the stock's last 90 daily candles with the
// row's overlay, 220 high, drawn in from the left. A spinner while the
// candles load; a note that the levels still apply when they fail or are
// fewer than six.
Item {
    id: chart

    required property var row

    readonly property var candles: watch.value
    readonly property bool failed: candles !== null && !candles.loading && (candles.error !== "" || candles.candleCount < 6)
    readonly property bool ready: candles !== null && !candles.loading && !failed

    implicitWidth: parent ? parent.width : 343
    implicitHeight: failed ? DesignMetrics.w(120) : DesignMetrics.w(220)

    SmcCandlesWatch { id: watch; symbol: chart.row ? chart.row.symbol : "" }

    Column {
        objectName: "chartSkeleton"
        visible: !chart.failed && !chart.ready
        anchors.centerIn: parent
        spacing: DesignMetrics.w(10)
        ProgressRing {
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(22)
            height: width
            strokeWidth: 2.4
            color: AppColors.brandGreen
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Loading candles\u2026"
            style: AppTextStyle.text12Regular.textTertiary
        }
    }

    Column {
        objectName: "chartUnavailable"
        visible: chart.failed
        anchors.centerIn: parent
        width: parent.width
        spacing: DesignMetrics.w(4)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "chart-no-axes-combined"
            size: DesignMetrics.sp(22)
            color: AppColors.textTertiary
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Chart not available for this stock."
            style: AppTextStyle.text12SemiBold.textSecondary
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "The levels below still apply."
            style: AppTextStyle.text11Regular.textTertiary
        }
    }

    // Built when the candles are there, with the overlay made once; it
    // draws itself in over 1150 ms each time it is made.
    Loader {
        objectName: "chartBody"
        anchors.fill: parent
        active: chart.ready
        sourceComponent: SmcCandleChart {
            id: candleChart
            objectName: "candleChart"
            property real reveal: 0
            series: chart.candles.series
            overlay: SmcKit.overlay(chart.row)
            progress: 1 - Math.pow(1 - reveal, 3)
            bullColor: AppColors.gain
            bearColor: AppColors.loss
            brandColor: AppColors.brandGreen
            gridColor: AppColors.border
            axisTextColor: AppColors.textTertiary
            tagColor: AppColors.card
            font: AppTextStyle.text10Medium.font
            NumberAnimation on reveal { from: 0; to: 1; duration: 1150 }
        }
    }
}
