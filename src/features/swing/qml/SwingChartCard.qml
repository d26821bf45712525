import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.Swing

// The phone detail's chart: three periods, the daily candles with the swing
// drawing over them, and a chip per layer to show or hide. A new period is a
// fresh chart; the layers start from the list the stock came from.
ScannerPanel {
    id: card

    property var analysis: null
    property SwingCandlesNotifier candles: null
    property string setup
    property var keyLevel: null

    // The chosen period (0 three months, 1 six, 2 a year) and the layers.
    property int period: 1
    property var layers: SwingKit.initialLayers(setup)

    signal retry()
    signal selectionClick()
    signal lightImpact()

    readonly property var periods: SwingKit.chartPeriods()
    readonly property bool loaded: feed.count > 0
    readonly property string chartState: {
        if (loaded)
            return "chart"
        if (!candles || candles.loading)
            return "loading"
        return candles.error.length > 0 ? "error" : "empty"
    }

    // The layers are decided once, from the first setup.
    Component.onCompleted: layers = SwingKit.initialLayers(setup)

    function toggle(name) {
        const next = Object.assign({}, layers)
        next[name] = !next[name]
        layers = next
        card.selectionClick()
    }

    SwingChartFeed { id: feed; source: card.candles; chart: chartLoader.item ? chartLoader.item.plot : null }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)

        Row {
            spacing: DesignMetrics.w(6)
            Repeater {
                model: card.periods
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    required property int index
                    readonly property bool selected: index === card.period
                    objectName: "period_" + modelData.label
                    width: periodText.implicitWidth + DesignMetrics.w(22)
                    height: periodText.implicitHeight + DesignMetrics.w(10)
                    radius: DesignMetrics.w(8)
                    color: selected ? AppColors.surface : "transparent"
                    border.width: 1
                    border.color: selected ? AppColors.border : "transparent"
                    Behavior on color { ColorAnimation { duration: 170 } }
                    AppText {
                        id: periodText
                        anchors.centerIn: parent
                        text: chip.modelData.label
                        style: chip.selected ? AppTextStyle.text12SemiBold.textPrimary : AppTextStyle.text12Medium.textSecondary
                    }
                    TapHandler {
                        onTapped: {
                            if (chip.selected)
                                return
                            card.selectionClick()
                            card.period = chip.index
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: DesignMetrics.w(250)

            Rectangle {
                objectName: "chartPlaceholder"
                anchors.fill: parent
                visible: card.chartState === "loading"
                radius: DesignMetrics.w(10)
                color: AppColors.withOpacityFactor(AppColors.surface, 0.5)
                ProgressRing {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    strokeWidth: 2
                    color: AppColors.brandGreen
                }
            }
            Column {
                objectName: "chartMessage"
                anchors.centerIn: parent
                width: parent.width - DesignMetrics.w(32)
                spacing: DesignMetrics.w(8)
                visible: card.chartState === "error" || card.chartState === "empty"
                SwingIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    code: 58536
                    size: 22
                    color: AppColors.textTertiary
                }
                AppText {
                    objectName: "chartMessageText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: card.chartState === "error" ? "The chart could not load." : "No chart for this stock yet."
                    style: AppTextStyle.text12Medium.textSecondary
                }
                AppText {
                    objectName: "chartRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.chartState === "error"
                    text: "Try again"
                    style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                    TapHandler {
                        onTapped: {
                            card.lightImpact()
                            card.retry()
                        }
                    }
                }
            }
            Loader {
                id: chartLoader
                anchors.fill: parent
                active: card.chartState === "chart"
                // A fresh chart for each period: zoom and pan start again.
                sourceComponent: card.period === 0 ? chart0 : card.period === 1 ? chart1 : chart2
            }
        }

        ListView {
            objectName: "layerChips"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            width: parent.width
            height: DesignMetrics.w(30)
            orientation: ListView.Horizontal
            spacing: DesignMetrics.w(6)
            clip: true
            model: {
                const chips = [
                    { name: "turns", text: "Turns", dots: [AppColors.textSecondary], hollow: false },
                    { name: "zones", text: "Zones", dots: [AppColors.gain, AppColors.loss], hollow: false }
                ]
                if (card.analysis && card.analysis.trendlines.length > 0)
                    chips.push({ name: "lines", text: "Lines", dots: [AppColors.brandGreen], hollow: false })
                if (card.analysis && card.analysis.allEvents.length > 0)
                    chips.push({ name: "moves", text: "Breaks", dots: [AppColors.brandGreen], hollow: true })
                return chips
            }
            delegate: SwingLayerChip {
                required property var modelData
                objectName: "layer_" + modelData.name
                text: modelData.text
                dots: modelData.dots
                hollow: modelData.hollow
                on: card.layers[modelData.name] === true
                onToggled: card.toggle(modelData.name)
            }
        }
    }

    component SwingChart: CandleChart {
        property int bars: 126
        width: parent ? parent.width : 0
        chartHeight: DesignMetrics.w(250)
        initialVisible: bars
        overlay: SwingChartOverlay {
            analysis: card.analysis
            series: feed.series
            keyLevel: card.keyLevel
            turns: card.layers.turns === true
            zones: card.layers.zones === true
            lines: card.layers.lines === true
            moves: card.layers.moves === true
            oldZones: false
            riseColor: AppColors.gain
            fallColor: AppColors.loss
            mutedColor: AppColors.textSecondary
            cardColor: AppColors.card
        }
        onSelectionClick: card.selectionClick()
    }
    Component { id: chart0; SwingChart { objectName: "swingChart"; bars: card.periods[0].bars } }
    Component { id: chart1; SwingChart { objectName: "swingChart"; bars: card.periods[1].bars } }
    Component { id: chart2; SwingChart { objectName: "swingChart"; bars: card.periods[2].bars } }
}
