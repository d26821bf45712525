import QtQuick
import QtQml
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart

// The interactive candle and volume chart of one symbol (or index key): it
// watches that key's candle chart notifier, or the one a host gives. Tap a
// candle to select it (again to clear), long-press and slide to move the
// selection; drag or scroll sideways to pan, pinch or turn the wheel to zoom.
// A ring while the first candles load, "No chart data available" (or the
// host's `emptyText`) when there are none, "Failed to load chart" with
// "Retry" when the load failed. New candles fade in: `settling` until they show.
//   CandleChart { symbol: "NABIL"; chartHeight: 232; initialVisible: 90
//                 showTimeframes: true; showStyleToggle: true; showControls: true }
Item {
    id: chart

    property string symbol
    property CandleChartNotifier notifier: watches.object ? watches.object.value : null
    property int initialVisible: 60
    property real chartHeight: 226
    // The row of timeframes above the chart, with the style switch at its end.
    property bool showTimeframes: false
    property bool showStyleToggle: false
    // The zoom row under the chart.
    property bool showControls: false
    // Whether the mouse wheel zooms (a host that scrolls may turn it off).
    property bool wheelZooms: true
    property CandleChartOverlay overlay: null
    // While a divider is dragged: the candles stretch, and are drawn again when it rests.
    property bool resizing: false
    // What an empty series reads, and how.
    property string emptyText: "No chart data available"
    property appTextStyle emptyStyle: AppTextStyle.text14Medium.textSecondary

    readonly property alias plot: plot
    readonly property bool loading: notifier !== null && notifier.loading
    readonly property string error: notifier !== null ? notifier.error : ""
    readonly property bool failed: !loading && error.length > 0 && !plot.hasData
    readonly property bool empty: !loading && error.length === 0 && !plot.hasData
    // The candles are still fading in: a picture now would show an empty box.
    readonly property bool settling: fadeIn.running

    // A selection click for haptic feedback where the platform has one.
    signal selectionClick()

    implicitWidth: 360
    implicitHeight: column.implicitHeight

    // No symbol names no notifier.
    Instantiator {
        id: watches
        model: chart.symbol.length > 0 ? 1 : 0
        CandleChartWatch { symbol: chart.symbol }
    }

    Column {
        id: column
        width: parent.width
        spacing: 8

        // The parts a chart may not show are made only when it does.
        Loader {
            objectName: "candleChartHeader"
            width: parent.width
            height: 32
            active: chart.showTimeframes || chart.showStyleToggle
            visible: active
            sourceComponent: Item {
                Row {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    visible: chart.showTimeframes

                    Repeater {
                        model: chart.notifier ? chart.notifier.timeframes : []

                        delegate: Rectangle {
                            id: chip

                            required property string modelData
                            readonly property bool selected: chart.notifier !== null
                                                             && chart.notifier.timeframe === modelData

                            objectName: "candleChartTimeframe" + modelData
                            width: Math.max(34, label.implicitWidth + 16)
                            height: 28
                            radius: 6
                            color: selected ? AppColors.brandGreen : "transparent"

                            Accessible.role: Accessible.Button
                            Accessible.name: modelData
                            Accessible.selected: selected
                            Accessible.onPressAction: choose()

                            function choose() {
                                if (chart.notifier)
                                    chart.notifier.timeframe = modelData
                            }

                            AppText {
                                id: label
                                anchors.centerIn: parent
                                text: chip.modelData
                                style: AppTextStyle.text12SemiBold.color(chip.selected ? "white" : AppColors.textSecondary)
                            }
                            TapHandler { onTapped: chip.choose() }
                        }
                    }
                }

                ChartStyleToggle {
                    objectName: "candleChartStyle"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: chart.showStyleToggle
                }
            }
        }

        Item {
            id: body
            objectName: "candleChartBody"
            width: parent.width
            height: chart.chartHeight

            CandleChartItem {
                id: plot
                objectName: "candleChartPlot"
                anchors.fill: parent
                visible: hasData
                notifier: chart.notifier
                overlay: chart.overlay
                initialVisible: chart.initialVisible
                resizing: chart.resizing
                gainColor: AppColors.gain
                lossColor: AppColors.loss
                gridColor: AppColors.border
                axisTextColor: AppColors.textTertiary
                crosshairColor: AppColors.textSecondary
                readoutColor: AppColors.card
                readoutTextColor: AppColors.textPrimary
                font: AppTextStyle.text10Medium.font
                onSelectionClick: chart.selectionClick()
                // Another symbol or timeframe fades in.
                onSeriesReplaced: fadeIn.restart()

                NumberAnimation {
                    id: fadeIn
                    target: plot
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 300
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
                }

                TapHandler {
                    id: tap
                    longPressThreshold: 0.5
                    onTapped: plot.tapAt(tap.point.position.x)
                    onLongPressed: plot.longPressStart(tap.point.position.x)
                }
                // Follows the held pointer while a long press moves the selection.
                PointHandler {
                    id: held
                    readonly property real px: point.position.x
                    onPxChanged: if (plot.longPressing && active) plot.longPressMove(px)
                    onActiveChanged: if (!active) plot.longPressEnd()
                }
                DragHandler {
                    id: drag
                    property real lastX: 0
                    target: null
                    maximumPointCount: 1
                    yAxis.enabled: false
                    onActiveChanged: {
                        if (active) {
                            lastX = 0
                            plot.scaleStart()
                        } else {
                            plot.scaleEnd()
                        }
                    }
                    onTranslationChanged: {
                        if (!active)
                            return
                        plot.scaleUpdate(1, 1, centroid.position.x, translation.x - lastX)
                        lastX = translation.x
                    }
                }
                PinchHandler {
                    id: pinch
                    property real startScale: 1
                    property real lastX: 0
                    target: null
                    onActiveChanged: {
                        if (active) {
                            startScale = scale
                            lastX = centroid.position.x
                            plot.scaleStart()
                        } else {
                            plot.scaleEnd()
                        }
                    }
                    onScaleChanged: {
                        if (active)
                            plot.scaleUpdate(2, scale / startScale, centroid.position.x, 0)
                    }
                    onCentroidChanged: {
                        if (!active)
                            return
                        if (scale === startScale)
                            plot.scaleUpdate(2, 1, centroid.position.x, centroid.position.x - lastX)
                        lastX = centroid.position.x
                    }
                }
                WheelHandler {
                    id: wheel
                    enabled: chart.wheelZooms
                    target: null
                    onWheel: event => plot.wheelAt(wheel.point.position.x, event.angleDelta.x, event.angleDelta.y)
                }
            }

            Loader {
                objectName: "candleChartLoading"
                anchors.centerIn: parent
                width: 22
                height: 22
                active: chart.loading && !plot.hasData
                visible: active
                sourceComponent: ProgressRing {
                    strokeWidth: 2
                    color: AppColors.textSecondary
                }
            }
            // A reload over the candles shown.
            Loader {
                objectName: "candleChartRefreshing"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 4
                width: 14
                height: 14
                active: chart.loading && plot.hasData
                visible: active
                sourceComponent: ProgressRing {
                    strokeWidth: 1.5
                    color: AppColors.textTertiary
                }
            }

            Loader {
                objectName: "candleChartEmpty"
                anchors.centerIn: parent
                active: chart.empty
                visible: active
                sourceComponent: AppText {
                    text: chart.emptyText
                    style: chart.emptyStyle
                }
            }

            Loader {
                objectName: "candleChartError"
                anchors.centerIn: parent
                width: parent.width - 32
                active: chart.failed
                visible: active
                sourceComponent: Column {
                    spacing: 10

                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "Failed to load chart"
                        style: AppTextStyle.text14Medium.textPrimary
                    }
                    AppText {
                        objectName: "candleChartErrorMessage"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        visible: text.length > 0
                        text: chart.error
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                    Rectangle {
                        id: retry
                        objectName: "candleChartRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: retryLabel.implicitWidth + 28
                        height: 32
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: AppColors.border

                        Accessible.role: Accessible.Button
                        Accessible.name: "Retry"
                        Accessible.onPressAction: chart.retry()

                        AppText {
                            id: retryLabel
                            anchors.centerIn: parent
                            text: "Retry"
                            style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
                        }
                        TapHandler { onTapped: chart.retry() }
                }
                }
            }
        }

        Loader {
            objectName: "candleChartControls"
            width: parent.width
            active: chart.showControls && plot.hasData
            visible: active
            sourceComponent: CandleChartControls { chart: plot }
        }
    }

    function retry() {
        if (notifier)
            notifier.refresh()
    }
}
