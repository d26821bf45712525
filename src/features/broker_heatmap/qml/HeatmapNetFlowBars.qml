import QtQuick
import Tessaron.Desk
import Tessaron.BrokerHeatmap

// Diverging bars of each sector's net flow around a centre line; the
// largest magnitude fills half the bar area. The rows are one painted item
// that scrolls; arrows move between the rows, Return picks one.
Flickable {
    id: bars

    property var sectors: null // a model of the sectors, largest net flow first
    property real scale: 1 // the largest magnitude, at least 1 rupee
    property var shortName: name => name
    property var selectAction: null
    readonly property alias canvas: canvas

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: canvas.height

    HeatmapBarsCanvas {
        id: canvas
        objectName: "heatmapBarsCanvas"
        width: bars.width
        height: count * 26 // HeatmapBarsCanvas::rowHeight
        model: bars.sectors
        scale: bars.scale
        shortName: bars.shortName
        dark: DeskPalette.isDark
        onPicked: id => { if (bars.selectAction) bars.selectAction(id) }
        onCurrentChanged: {
            const area = areaOf(current)
            if (area.y < bars.contentY)
                bars.contentY = area.y
            else if (area.y + area.height > bars.contentY + bars.height)
                bars.contentY = area.y + area.height - bars.height
        }
    }
}
