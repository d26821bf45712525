import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Smc

// The why panel's small pattern chart on a faint group background: the
// stock's last daily candles with the concept's overlay in desk colours; a
// skeleton while they load, a chart glyph when there are none to draw.
Rectangle {
    id: block

    required property var row
    // The candles' state: "loading", "error" or "data".
    property string status: "error"
    property int completeCandles: 0

    readonly property bool drawable: status === "data" && completeCandles > 2

    implicitHeight: status === "loading" || drawable ? 190 : 120
    radius: 8
    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.03) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0.03)

    DeskSkeleton {
        objectName: "chartSkeleton"
        visible: block.status === "loading"
        anchors.fill: parent
        radius: 6
    }

    Item {
        objectName: "chartPlaceholder"
        visible: block.status !== "loading" && !block.drawable
        anchors.fill: parent
        AppIcon {
            anchors.centerIn: parent
            name: "candlestick-chart"
            size: 20
            color: DeskPalette.textMuted
        }
    }
}
