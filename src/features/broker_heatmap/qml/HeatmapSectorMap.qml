import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerHeatmap

// Every sector as a tile, its area its share of the period's turnover, its
// colour how one-sided its flow was (see HeatmapOverviewRows).
Item {
    id: map

    property var tiles: null // HeatmapOverviewRows.tiles, laid out for this size
    property var shortName: name => name
    property var selectAction: null

    Repeater {
        model: map.tiles
        DeskHover {
            id: tile
            required property var modelData
            readonly property var sector: modelData
            readonly property color fg: modelData.dark ? "white" : DeskPalette.text
            readonly property color fg2: Qt.rgba(fg.r, fg.g, fg.b, 0.82)
            objectName: "heatmapTile" + sector.sectorId
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            radius: 4
            color: modelData.colour
            hoverColor: Qt.tint(modelData.colour, Qt.rgba(fg.r, fg.g, fg.b, 0.12))
            tooltip: sector.sectorName + ": turnover " + DeskFormat.rupees(sector.turnover) + ", net "
                     + HeatmapFigures.signedRupees(sector.netAmount)
            Accessible.name: sector.sectorName
            tapAction: () => { if (map.selectAction) map.selectAction(sector.sectorId) }

            Item {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                visible: tile.modelData.label
                clip: true
                Column {
                    width: parent.width
                    AppText {
                        objectName: "tileLabel"
                        width: parent.width
                        text: map.shortName(tile.sector.sectorName)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: DeskText.title.size(tile.modelData.large ? 13 : 11).weight(700).color(tile.fg)
                    }
                    AppText {
                        objectName: "tileNet"
                        visible: tile.modelData.net
                        width: parent.width
                        text: HeatmapFigures.signedRupees(tile.sector.netAmount)
                        maximumLineCount: 1
                        clip: true
                        style: DeskText.number.size(tile.modelData.large ? 12 : 10.5).weight(600).color(tile.fg2)
                    }
                }
                AppText {
                    objectName: "tileShare"
                    visible: tile.modelData.share
                    anchors.bottom: parent.bottom
                    width: parent.width
                    text: tile.modelData.sharePct.toFixed(1) + "% of turnover"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.caption.color(tile.fg2)
                }
            }
        }
    }
}
