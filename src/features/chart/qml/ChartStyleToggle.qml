import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Chart

// The two-segment switch between the line and the candle chart style, kept
// on the device. "Line" first, "Candles" second; a green thumb slides behind
// the chosen one.
Item {
    id: toggle

    readonly property bool candle: style.value ? style.value.candle : false

    implicitWidth: 2 * 28 + 4
    implicitHeight: 28 + 4

    Accessible.role: Accessible.PageTabList
    Accessible.name: "Chart type"
    Accessible.description: candle ? "Candles" : "Line"

    ChartStyleWatch { id: style }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: AppColors.container
    }

    Rectangle {
        objectName: "chartStyleThumb"
        x: 2 + (toggle.candle ? 28 : 0)
        y: 2
        width: 28
        height: 28
        radius: 6
        color: AppColors.brandGreen

        Behavior on x { NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }
    }

    Row {
        x: 2
        y: 2

        Repeater {
            model: [
                { name: "chartStyleLine", icon: "chart-line", label: "Line", candle: false },
                { name: "chartStyleCandles", icon: "candlestick-chart", label: "Candles", candle: true },
            ]

            delegate: Item {
                id: segment

                required property var modelData
                readonly property bool selected: toggle.candle === modelData.candle

                objectName: modelData.name
                width: 28
                height: 28

                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.selected: selected
                Accessible.onPressAction: choose()

                function choose() {
                    if (style.value && !selected)
                        style.value.candle = modelData.candle
                }

                AppIcon {
                    anchors.centerIn: parent
                    name: segment.modelData.icon
                    size: 16
                    color: segment.selected ? "white" : AppColors.textSecondary

                    Behavior on color { ColorAnimation { duration: 200 } }
                }

                HoverHandler { id: hover }
                TapHandler { onTapped: segment.choose() }
                ToolTip.visible: hover.hovered
                ToolTip.text: modelData.label
                ToolTip.delay: 500
            }
        }
    }
}
