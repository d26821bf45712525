import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Chart

// The zoom row under a candle chart: "64 / 200 bars", then "Fit all",
// "Reset zoom", "Zoom out" and "Zoom in". A disabled button does nothing.
//   CandleChartControls { chart: plot }   // a CandleChartItem
Item {
    id: controls

    property CandleChartItem chart: null

    implicitWidth: 240
    implicitHeight: 28

    AppText {
        objectName: "candleChartBars"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: controls.chart ? controls.chart.barsText : ""
        style: AppTextStyle.text10Medium.textTertiary.poppins
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Repeater {
            model: [
                { name: "candleChartFitAll", icon: "maximize", label: "Fit all", action: "fitAll" },
                { name: "candleChartReset", icon: "rotate-ccw", label: "Reset zoom", action: "resetZoom" },
                { name: "candleChartZoomOut", icon: "minus", label: "Zoom out", action: "zoomOut" },
                { name: "candleChartZoomIn", icon: "plus", label: "Zoom in", action: "zoomIn" },
            ]

            delegate: Rectangle {
                id: button

                required property var modelData
                readonly property bool enabledNow: {
                    const chart = controls.chart
                    if (!chart)
                        return false
                    if (modelData.action === "resetZoom")
                        return true
                    return modelData.action === "zoomIn" ? chart.canZoomIn : chart.canZoomOut
                }

                objectName: modelData.name
                width: 28
                height: 28
                radius: 6
                color: AppColors.surface
                border.width: 1
                border.color: Qt.rgba(AppColors.border.r, AppColors.border.g, AppColors.border.b,
                                      enabledNow ? 0.6 : 0.3)

                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.onPressAction: press()

                function press() {
                    if (enabledNow)
                        controls.chart[modelData.action]()
                }

                AppIcon {
                    anchors.centerIn: parent
                    name: button.modelData.icon
                    size: 15
                    color: button.enabledNow ? AppColors.textSecondary : AppColors.textTertiary
                    opacity: button.enabledNow ? 1 : 0.4
                }

                HoverHandler { id: hover }
                TapHandler { onTapped: button.press() }
                ToolTip.visible: hover.hovered
                ToolTip.text: modelData.label
                ToolTip.delay: 500
            }
        }
    }
}
