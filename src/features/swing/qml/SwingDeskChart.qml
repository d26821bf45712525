import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.Swing

// The desktop detail's chart pane on the tool surface: "Daily" with the
// period choice, the candles with the swing drawing (a fresh chart per
// period) and a toggle per layer; six months and the list's layers first.
Item {
    id: pane
    objectName: "swingDeskChart"

    property var analysis: null
    property SwingCandlesNotifier candles: null
    property string setup
    property var keyLevel: null

    property int period: 1
    property var layers: SwingKit.initialLayers(setup)

    signal retry()

    readonly property var periods: SwingKit.chartPeriods()
    readonly property bool loaded: feed.count > 0
    readonly property string chartState: {
        if (loaded)
            return "chart"
        if (!candles || candles.loading)
            return "loading"
        return candles.error.length > 0 ? "error" : "empty"
    }

    Component.onCompleted: layers = SwingKit.initialLayers(setup)

    function toggle(name) {
        const next = Object.assign({}, layers)
        next[name] = !next[name]
        layers = next
    }

    SwingChartFeed { id: feed; source: pane.candles; chart: chartLoader.item ? chartLoader.item.plot : null }

    DeskBrokerSurface {
        anchors.fill: parent
        anchors.margins: 16

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            Item {
                width: parent.width
                height: 30
                AppText {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Daily"
                    style: DeskText.title.size(14)
                }
                DeskSegmented {
                    objectName: "deskPeriods"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    dense: true
                    values: [0, 1, 2]
                    labelOf: index => pane.periods[index].label
                    selected: pane.period
                    changeAction: index => pane.period = index
                }
            }

            Item {
                id: chartArea
                width: parent.width
                height: column.height - 30 - toggles.height - 2 * column.spacing

                Rectangle {
                    anchors.fill: parent
                    visible: pane.chartState === "loading"
                    radius: 8
                    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.05)
                    ProgressRing {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        strokeWidth: 2
                        color: DeskPalette.brandGreen
                    }
                }
                DeskError {
                    objectName: "deskChartError"
                    anchors.centerIn: parent
                    visible: pane.chartState === "error"
                    compact: true
                    retryAction: () => pane.retry()
                }
                DeskEmpty {
                    objectName: "deskChartEmpty"
                    anchors.centerIn: parent
                    visible: pane.chartState === "empty"
                    compact: true
                    icon: "candlestick-chart"
                    title: "No chart"
                }
                Loader {
                    id: chartLoader
                    anchors.fill: parent
                    active: pane.chartState === "chart"
                    sourceComponent: pane.period === 0 ? chart0 : pane.period === 1 ? chart1 : chart2
                }
            }

            Flow {
                id: toggles
                objectName: "deskLayers"
                width: parent.width
                spacing: 6
                Repeater {
                    model: {
                        const all = [
                            { name: "turns", text: "Turns", dots: [DeskPalette.textSecondary], hollow: false },
                            { name: "zones", text: "Zones", dots: [DeskPalette.gain, DeskPalette.loss], hollow: false }
                        ]
                        if (pane.analysis && pane.analysis.trendlines.length > 0)
                            all.push({ name: "lines", text: "Lines", dots: [AppColors.brandGreen], hollow: false })
                        if (pane.analysis && pane.analysis.allEvents.length > 0)
                            all.push({ name: "moves", text: "Breaks", dots: [AppColors.brandGreen], hollow: true })
                        if (pane.analysis && pane.analysis.historicalZones.length > 0)
                            all.push({ name: "oldZones", text: "Old zones", dots: [DeskPalette.textMuted], hollow: false })
                        return all
                    }
                    delegate: DeskHover {
                        id: toggle
                        required property var modelData
                        readonly property bool on: pane.layers[modelData.name] === true
                        objectName: "deskLayer_" + modelData.name
                        height: 28
                        radius: 14
                        padding: 10
                        selected: on
                        color: on ? (DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.05))
                                  : "transparent"
                        selectedColor: color
                        tapAction: () => pane.toggle(modelData.name)
                        Accessible.name: modelData.text
                        Row {
                            spacing: 6
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                Repeater {
                                    model: toggle.modelData.dots
                                    delegate: Rectangle {
                                        required property color modelData
                                        width: 8
                                        height: 8
                                        radius: 4
                                        color: toggle.modelData.hollow ? "transparent" : Qt.alpha(modelData, toggle.on ? 1 : 0.35)
                                        border.width: toggle.modelData.hollow ? 1.5 : 0
                                        border.color: Qt.alpha(modelData, toggle.on ? 1 : 0.35)
                                    }
                                }
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: toggle.modelData.text
                                style: toggle.on ? DeskText.label.weight(600).color(DeskPalette.text)
                                                 : DeskText.label.weight(500).color(DeskPalette.textMuted)
                            }
                        }
                    }
                }
            }
        }
    }

    component DeskChart: CandleChart {
        property int bars: 126
        chartHeight: chartArea.height
        initialVisible: bars
        overlay: SwingChartOverlay {
            analysis: pane.analysis
            series: feed.series
            keyLevel: pane.keyLevel
            turns: pane.layers.turns === true
            zones: pane.layers.zones === true
            lines: pane.layers.lines === true
            moves: pane.layers.moves === true
            oldZones: pane.layers.oldZones === true
            riseColor: AppColors.gain
            fallColor: AppColors.loss
            mutedColor: AppColors.textSecondary
            cardColor: AppColors.card
        }
    }
    Component { id: chart0; DeskChart { objectName: "swingChart"; bars: pane.periods[0].bars } }
    Component { id: chart1; DeskChart { objectName: "swingChart"; bars: pane.periods[1].bars } }
    Component { id: chart2; DeskChart { objectName: "swingChart"; bars: pane.periods[2].bars } }
}
