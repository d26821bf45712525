import QtQuick
import Tessaron.Chart
import Tessaron.Core

// The chart with its gestures: a drag pans by whole bars, a pinch or the
// wheel zooms around the pointer, a long press (or hovering a mouse) shows
// the crosshair and its read-out, which follows the finger until release.
IndicatorChartView {
    id: chart

    readonly property bool gestureActive: drag.active || pinch.active || crosshairMode
    property bool crosshairMode: false
    property real lastDragX: 0
    property real lastPinchX: 0

    objectName: "indicatorChart"
    unit: DesignMetrics.w(1)

    PointHandler {
        id: press
        acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Mouse
        onActiveChanged: {
            if (!active && chart.crosshairMode) {
                chart.crosshairMode = false
                chart.hideCrosshair()
            }
        }
        onPointChanged: {
            if (chart.crosshairMode)
                chart.showCrosshairAt(point.position.x, point.position.y)
        }
    }
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Mouse
        onLongPressed: {
            chart.crosshairMode = true
            chart.showCrosshairAt(point.position.x, point.position.y)
        }
    }
    DragHandler {
        id: drag
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        onActiveChanged: {
            chart.lastDragX = 0
            if (active)
                chart.scaleStart()
            else
                chart.scaleEnd()
        }
        onTranslationChanged: {
            if (chart.crosshairMode)
                return
            const dx = translation.x - chart.lastDragX
            chart.lastDragX = translation.x
            chart.scaleUpdate(1, centroid.position.x, centroid.position.y, dx)
        }
    }
    PinchHandler {
        id: pinch
        target: null
        onActiveChanged: {
            chart.lastPinchX = centroid.position.x
            if (active)
                chart.scaleStart()
            else
                chart.scaleEnd()
        }
        onScaleChanged: {
            const dx = centroid.position.x - chart.lastPinchX
            chart.lastPinchX = centroid.position.x
            chart.scaleUpdate(scale, centroid.position.x, centroid.position.y, dx)
        }
    }
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => chart.wheelZoom(event.angleDelta.y, event.x)
    }
    HoverHandler {
        id: hover
        acceptedDevices: PointerDevice.Mouse
        onPointChanged: {
            if (hovered && !drag.active && !chart.crosshairMode)
                chart.showCrosshairAt(point.position.x, point.position.y)
        }
        onHoveredChanged: {
            if (!hovered && !chart.crosshairMode)
                chart.hideCrosshair()
        }
    }
}
