import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.AiWatchlist

// The stock's last 140 daily candles with their 50-day average: a spinner
// while they load, a note when there are too few or they failed.
Item {
    id: section
    property string symbol: ""

    property string state: "loading" // "loading", "chart", "unavailable"
    property var candles: []
    property var average: []
    property real chartT: 0
    readonly property var life: ({ alive: true })

    implicitHeight: state === "unavailable" ? DesignMetrics.w(130) : DesignMetrics.w(200)

    WatchlistCandlesWatch { id: watch }

    function load() {
        if (!watch.value || symbol === "")
            return
        const life = section.life
        const asked = symbol
        section.state = "loading"
        watch.value.load(asked).then(answer => {
            if (!life.alive || asked !== section.symbol)
                return
            if (!answer.ok || answer.candles.length < 3) {
                section.state = "unavailable"
                return
            }
            section.candles = answer.candles
            section.average = answer.average
            section.state = "chart"
            run.restart()
        })
    }
    onSymbolChanged: load()
    Component.onCompleted: load()
    Component.onDestruction: life.alive = false
    Connections { target: watch; function onValueChanged() { section.load() } }

    NumberAnimation { id: run; target: section; property: "chartT"; from: 0; to: 1; duration: ReducedMotion.enabled ? 0 : 1100 }

    BusyIndicator {
        objectName: "chartSkeleton"
        anchors.centerIn: parent
        width: DesignMetrics.w(22)
        height: width
        visible: section.state === "loading"
        running: visible
        palette.dark: "#009E72"
    }
    Column {
        objectName: "chartUnavailable"
        anchors.centerIn: parent
        visible: section.state === "unavailable"
        spacing: DesignMetrics.w(6)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "chart-no-axes-combined"; size: DesignMetrics.sp(28); color: AppColors.textTertiary }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: "Not enough price history to chart.\nThe factor scores below still apply."
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
    WatchlistPriceChartPainter {
        objectName: "priceChart"
        anchors.fill: parent
        visible: section.state === "chart"
        candles: section.candles
        average: section.average
        progress: 1 - Math.pow(1 - section.chartT, 3)
        riseColor: AppColors.gain
        fallColor: AppColors.loss
        gridColor: AppColors.border
        guideColor: AppColors.textSecondary
        dotColor: AppColors.textPrimary
        Accessible.role: Accessible.Graphic
        Accessible.name: "Price over 6 months"
    }
}
