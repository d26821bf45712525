import QtQuick
import QtQuick.Controls
import Tessaron.Desk
import Tessaron.BrokerHeatmap

// Every sector as a tile, its area its share of the period's turnover, its
// colour how one-sided its flow was (see HeatmapOverviewRows). One painted
// item: arrows move between the tiles, Return picks one.
HeatmapMapCanvas {
    id: map

    property var tiles: null // HeatmapOverviewRows.tiles, laid out for this size
    property var selectAction: null

    model: tiles
    dark: DeskPalette.isDark
    onPicked: id => { if (map.selectAction) map.selectAction(id) }

    ToolTip {
        readonly property rect area: map.hoveredArea
        parent: map
        text: map.tooltip
        delay: 500
        visible: map.tooltip.length > 0
        x: Math.max(0, area.x + (area.width - width) / 2)
        y: area.y - height - 4
    }
}
