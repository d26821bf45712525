import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Smc
import Tessaron.EmaBoard

// The 90 daily candles of a row's stock with EMA 9 and EMA 30 computed on
// them: a placeholder while they load, "Chart not available" when they fail
// or fewer than three are complete, else the chart, drawn in over
// `duration` each time it is shown (the sheet's 1150 ms, the desk's 900).
Item {
    id: holder

    property var row: null
    property int duration: 1150
    property real chartHeight: DesignMetrics.w(220)
    readonly property alias chartState: chart.body
    readonly property bool unavailable: chart.body === "failed" || chart.body === "short"

    implicitWidth: parent ? parent.width : 343
    implicitHeight: unavailable ? 120 : chartHeight

    SmcCandlesWatch { id: candles; symbol: holder.row ? holder.row.symbol : "" }

    Rectangle {
        objectName: "emaChartSkeleton"
        anchors.fill: parent
        visible: chart.body === "loading"
        radius: DesignMetrics.w(10)
        color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.08)
        AppShimmer { anchors.fill: parent }
    }

    Column {
        objectName: "emaChartUnavailable"
        visible: holder.unavailable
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
            wrapMode: Text.WordWrap
            text: "Chart not available for this stock.\nThe values below still apply."
            style: AppTextStyle.text12Regular.textSecondary
        }
    }

    EmaBoardChart {
        id: chart
        objectName: "emaChart"
        anchors.fill: parent
        visible: chart.body === "chart"
        source: candles.value
        crossDay: holder.row ? holder.row.recentCrossDate : null
        markerColor: holder.row ? EmaBoardWords.signalColor(holder.row.signal, AppColors.brandGreen, AppColors.loss) : AppColors.brandGreen
        risingColor: AppColors.gain
        fallingColor: AppColors.loss
        fastColor: EmaBoardWords.fastColor
        slowColor: EmaBoardWords.slowColor
        gridColor: AppColors.border
        labelColor: AppColors.textTertiary
        labelBackground: AppColors.background
        labelFont: AppTextStyle.text10Medium.font
        property real run: 0
        // Eased out (cubic).
        progress: 1 - Math.pow(1 - run, 3)
        onBodyChanged: if (body === "chart") Qt.callLater(chart.restart)
        Component.onCompleted: if (body === "chart") Qt.callLater(chart.restart)
        function restart() {
            if (chart.body !== "chart")
                return
            drawIn.stop()
            chart.run = 0
            drawIn.start()
        }
        NumberAnimation { id: drawIn; target: chart; property: "run"; from: 0; to: 1; duration: holder.duration }
    }
}
