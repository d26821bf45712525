import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Smc

// The why panel's small pattern chart on a faint group background: the
// stock's last daily candles with the concept's overlay in desk colours; a
// skeleton while they load, a chart glyph when there are too few to draw or
// they could not be had.
Rectangle {
    id: block

    required property var row

    readonly property SmcCandlesNotifier candles: candlesWatch.value
    // "loading", "chart" or "placeholder".
    readonly property string status: {
        if (!candles || (candles.loading && candles.candleCount === 0))
            return "loading"
        return candles.error.length === 0 && candles.candleCount > 2 ? "chart" : "placeholder"
    }

    implicitHeight: status === "placeholder" ? 120 : 190
    radius: 8
    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.03) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0.03)

    SmcCandlesWatch { id: candlesWatch }
    // A row gone for a moment (its scan being replaced) keeps the stock shown.
    Binding {
        target: candlesWatch
        property: "symbol"
        when: block.row !== null && block.row !== undefined
        value: block.row ? block.row.symbol : ""
        restoreMode: Binding.RestoreNone
    }

    DeskSkeleton {
        objectName: "chartSkeleton"
        visible: block.status === "loading"
        anchors.fill: parent
        radius: 6
    }

    SmcCandleChart {
        objectName: "candleChart"
        visible: block.status === "chart"
        anchors.fill: parent
        series: block.status === "chart" ? block.candles.series : undefined
        overlay: block.status === "chart" && block.row ? SmcDeskKit.overlay(block.row) : undefined
        progress: 1
        bullColor: DeskPalette.gain
        bearColor: DeskPalette.loss
        gainColor: DeskPalette.gain
        lossColor: DeskPalette.loss
        brandColor: DeskPalette.brandGreen
        gridColor: DeskPalette.border
        axisTextColor: DeskPalette.textMuted
        tagColor: DeskPalette.surface
        font: DeskText.caption.font
    }

    Item {
        objectName: "chartPlaceholder"
        visible: block.status === "placeholder"
        anchors.fill: parent
        AppIcon {
            anchors.centerIn: parent
            name: "candlestick-chart"
            size: 20
            color: DeskPalette.textMuted
        }
    }
}
