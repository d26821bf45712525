import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.VolumeScanner

// One session of a trend row on the desktop: the ratio on the day's price
// colour, stronger the bigger the spike (white text on the strong ones); an
// empty faint box without a reading.
Item {
    id: cell

    property var trendCell: null // { ratio, direction } or null
    readonly property bool hasRatio: trendCell !== null && trendCell !== undefined
        && trendCell.ratio !== null && trendCell.ratio !== undefined
    readonly property string direction: hasRatio && trendCell.direction ? trendCell.direction : "flat"
    readonly property color tone: direction === "bullish" ? DeskPalette.gain
        : direction === "bearish" ? DeskPalette.loss : DeskPalette.textMuted
    readonly property real strength: hasRatio ? Math.max(0, Math.min(1, (trendCell.ratio - 1.5) / 8.5)) : 0
    readonly property string tip: hasRatio
        ? VolumeKit.ratio(trendCell.ratio) + " normal, " + (direction === "bullish" ? "price up" : direction === "bearish" ? "price down" : "any direction")
        : ""

    implicitWidth: 42
    implicitHeight: 44

    Rectangle {
        objectName: "trendCellBox"
        anchors.centerIn: parent
        width: 42
        height: 22
        radius: 6
        color: cell.hasRatio ? Qt.rgba(cell.tone.r, cell.tone.g, cell.tone.b, VolumeKit.trendShade(cell.trendCell.ratio))
                             : (DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.04) : Qt.rgba(0, 0, 0, 0.04))
        AppText {
            objectName: "trendCellText"
            anchors.centerIn: parent
            visible: cell.hasRatio
            text: cell.hasRatio ? VolumeKit.ratio(cell.trendCell.ratio) : ""
            style: DeskText.number.size(11.5).weight(600).color(cell.strength >= 0.35 ? "white" : cell.tone)
        }
        HoverHandler { id: hover; enabled: cell.hasRatio }
        ToolTip.visible: cell.hasRatio && hover.hovered
        ToolTip.text: cell.tip
        ToolTip.delay: 300
    }
}
