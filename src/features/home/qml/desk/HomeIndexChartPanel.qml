import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.Market
import Tessaron.Home

// The chart of one index or sector sub-index: the picker, range and style
// over the value with its change, the chart, and the day's figures. The
// selection and style are the home chart's, shared with the phone layout.
DeskPanel {
    id: panel
    objectName: "homeIndexChartPanel"

    property var openLocation: location => {}

    readonly property ChartDataNotifier chart: chartWatch.value
    readonly property bool candleStyle: styleWatch.value ? styleWatch.value.candle : false
    readonly property bool hasIndex: model.hasIndex
    readonly property var index: model.index
    readonly property color lineColor: model.lineTone === "gain" ? DeskPalette.gain
        : model.lineTone === "loss" ? DeskPalette.loss : DeskPalette.blue
    readonly property CandleChartNotifier candles: candleWatch.object ? candleWatch.object.value : null

    expand: true
    padding: 0

    ChartDataWatch { id: chartWatch }
    MarketIndicesWatch { id: indicesWatch }
    SectorsWatch { id: sectorsWatch }
    MarketSummaryStreamWatch { id: summaryWatch }
    ChartStyleWatch { id: styleWatch }

    HomeIndexPanelModel {
        id: model
        chart: panel.chart
        indices: indicesWatch.value
        sectors: sectorsWatch.value
        summary: summaryWatch.value
    }
    // Feeds the candles live index values in candle style while the market
    // is open, and names the candle range of the chosen range.
    HomeMarketModel {
        id: market
        chart: panel.chart
        indices: indicesWatch.value
        sectors: sectorsWatch.value
        summary: summaryWatch.value
        candleStyle: panel.candleStyle
        candle: panel.candles
    }
    Instantiator {
        id: candleWatch
        model: panel.candleStyle && panel.chart ? 1 : 0
        CandleChartWatch { symbol: panel.chart ? panel.chart.selectedIndexKey : "" }
    }
    // The candles follow the range, after the frame in which it changed.
    Connections {
        target: panel.candles
        function onStateChanged() { panel.followRange() }
    }
    Connections {
        target: market
        function onChanged() { panel.followRange() }
    }
    function followRange() {
        const wanted = market.candleTimeframe
        if (candles && !candles.loading && candles.timeframe !== wanted)
            Qt.callLater(() => { if (panel && panel.candles && !panel.candles.loading) panel.candles.timeframe = wanted })
    }

    ColumnLayout {
        spacing: 0

        RowLayout {
            objectName: "homeIndexControls"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 14
            Layout.rightMargin: 14
            spacing: 0
            Item {
                Layout.fillWidth: true
                implicitHeight: 30
                DeskDropdown {
                    id: picker
                    objectName: "homeIndexPicker"
                    visible: model.options.length > 0 && panel.hasIndex
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width)
                    options: model.options
                    selected: model.selectedKey
                    changeAction: value => { if (panel.chart) panel.chart.chooseIndex(value) }
                }
                DeskSkeleton {
                    visible: !(model.options.length > 0 && panel.hasIndex)
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    height: 30
                    radius: 8
                }
            }
            DeskSegmented {
                objectName: "homeIndexRange"
                Layout.leftMargin: 12
                dense: true
                values: ["1D", "1W", "1M", "3M", "6M", "1Y"]
                selected: panel.chart ? panel.chart.selectedTimeframe : "1D"
                changeAction: value => { if (panel.chart) panel.chart.chooseTimeframe(value) }
            }
            DeskSegmented {
                objectName: "homeIndexStyle"
                Layout.leftMargin: 8
                dense: true
                values: ["line", "candle"]
                selected: panel.candleStyle ? "candle" : "line"
                labelOf: value => value === "candle" ? "Candles" : "Line"
                changeAction: value => { if (styleWatch.value) styleWatch.value.candle = value === "candle" }
            }
        }

        RowLayout {
            objectName: "homeIndexValueRow"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 14
            Layout.rightMargin: 16
            spacing: 0
            DeskSkeleton {
                visible: !panel.hasIndex
                Layout.preferredWidth: 180
                Layout.preferredHeight: 32
                radius: 6
            }
            DeskHover {
                visible: panel.hasIndex
                Layout.alignment: Qt.AlignBottom
                implicitWidth: valueText.implicitWidth
                implicitHeight: valueText.implicitHeight
                radius: 6
                tooltip: "All indices"
                tapAction: () => panel.openLocation("/market-indices")
                AppText {
                    id: valueText
                    objectName: "homeIndexValue"
                    text: panel.hasIndex ? DeskFormat.price(panel.index.currentValue) : ""
                    style: DeskText.numberHero
                    textFormat: Text.PlainText
                }
            }
            AppText {
                visible: panel.hasIndex
                Layout.leftMargin: 14
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 3
                text: panel.hasIndex ? DeskFormat.signedNumber(panel.index.change) : ""
                style: DeskText.number.size(15).color(DeskPalette.tones.change(panel.hasIndex ? panel.index.change : 0))
                textFormat: Text.PlainText
            }
            DeskChangePill {
                visible: panel.hasIndex
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 4
                value: panel.hasIndex ? panel.index.perChange : null
            }
            Item { Layout.fillWidth: true }
        }

        Item {
            objectName: "homeIndexChartArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.topMargin: 10
            Layout.rightMargin: panel.candleStyle ? 16 : 8
            Layout.bottomMargin: panel.candleStyle ? 6 : 4
            clip: true

            Loader {
                anchors.fill: parent
                sourceComponent: panel.candleStyle ? candleArea : lineArea
            }
        }

        HomeIndexStats {
            Layout.fillWidth: true
            stats: model.stats
            index: panel.hasIndex ? panel.index : null
        }
    }

    Component {
        id: lineArea
        Item {
            readonly property bool hasPoints: panel.chart !== null && panel.chart.spots.length > 0
            readonly property bool loading: panel.chart !== null && panel.chart.loading
            DeskSkeleton {
                anchors.fill: parent
                anchors.rightMargin: 8
                anchors.bottomMargin: 20
                radius: 8
                visible: !parent.hasPoints && parent.loading
            }
            DeskEmpty {
                anchors.centerIn: parent
                visible: !parent.hasPoints && !parent.loading && (!panel.chart || panel.chart.error === "")
                compact: true
                icon: "chart-line"
                title: "No chart data"
            }
            DeskError {
                anchors.centerIn: parent
                visible: !parent.hasPoints && !parent.loading && panel.chart !== null && panel.chart.error !== ""
                compact: true
                retryAction: () => panel.chart.refresh()
            }
            HomeIndexLineChart {
                id: line
                objectName: "homeIndexLineChart"
                anchors.fill: parent
                visible: parent.hasPoints
                opacity: parent.loading ? 0.35 : 1
                Behavior on opacity { NumberAnimation { duration: 220 } }
                points: model.spots
                timestamps: panel.chart ? panel.chart.timestamps : []
                range: panel.chart ? panel.chart.selectedTimeframe : "1D"
                subject: picker.selectedLabel + ", " + range
                reference: panel.hasIndex ? panel.index.previousClose : 0
                lineColor: panel.lineColor
                dark: DeskPalette.isDark
                borderColor: DeskPalette.border
                strongBorderColor: DeskPalette.borderStrong
                textColor: DeskPalette.text
                mutedColor: DeskPalette.textMuted
                secondaryColor: DeskPalette.textSecondary
                panelColor: DeskPalette.surface
                raisedColor: DeskPalette.surfaceAlt
                gainColor: DeskPalette.gain
                lossColor: DeskPalette.loss
                neutralColor: DeskPalette.neutral
                numberFont: DeskText.numberSmall.size(11).font
                captionFont: DeskText.caption.size(11).font
                valueFont: DeskText.number.size(13.5).font
            }
            ProgressBar {
                id: reloadBar
                objectName: "homeIndexReloadBar"
                visible: parent.hasPoints && parent.loading
                width: parent.width - 64
                height: 2
                indeterminate: true
                background: Item { }
                // Named, not bare visible and parent: inside the animation
                // those would be the chart area's, which sweeps on unseen
                // and wakes the window every frame.
                contentItem: Rectangle {
                    id: sweep
                    implicitHeight: 2
                    color: DeskPalette.brandGreen
                    width: reloadBar.width * 0.3
                    SequentialAnimation on x {
                        objectName: "homeIndexReloadSweep"
                        running: sweep.visible && sweep.Window.visibility !== Window.Hidden
                                 && sweep.Window.visibility !== Window.Minimized
                        loops: Animation.Infinite
                        NumberAnimation { from: 0; to: Math.max(0, reloadBar.width * 0.7); duration: 900 }
                    }
                }
            }
        }
    }

    Component {
        id: candleArea
        Item {
            readonly property bool hasCandles: panel.candles !== null && panel.candles.hasData
            DeskSkeleton {
                anchors.fill: parent
                anchors.bottomMargin: 20
                radius: 8
                visible: !parent.hasCandles && (panel.candles === null || panel.candles.loading)
            }
            DeskError {
                anchors.centerIn: parent
                visible: !parent.hasCandles && panel.candles !== null && !panel.candles.loading && panel.candles.error !== ""
                compact: true
                retryAction: () => panel.candles.refresh()
            }
            CandleChart {
                objectName: "homeIndexCandles"
                anchors.fill: parent
                visible: parent.hasCandles
                notifier: panel.candles
                chartHeight: Math.max(80, Math.min(2000, parent.height - 38))
                initialVisible: 90
                showControls: true
                wheelZooms: false
            }
        }
    }
}
