import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerHeatmap

// Diverging bars of each sector's net flow around a centre line; the
// largest magnitude fills half the bar area.
ListView {
    id: bars

    property var sectors: null // a model of the sectors, largest net flow first
    property real scale: 1 // the largest magnitude, at least 1 rupee
    property var shortName: name => name
    property var selectAction: null

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: sectors
    delegate: DeskHover {
        id: row
        required property var modelData
        required property int index
        readonly property real net: modelData.netAmount
        readonly property color tone: net > 0 ? DeskPalette.gain : net < 0 ? DeskPalette.loss : DeskPalette.neutral
        objectName: "heatmapBar" + index
        width: bars.width
        height: 26
        Accessible.name: bars.shortName(modelData.sectorName)
        tapAction: () => { if (bars.selectAction) bars.selectAction(modelData.sectorId) }

        AppText {
            x: 4
            width: 112
            anchors.verticalCenter: parent.verticalCenter
            text: bars.shortName(row.modelData.sectorName)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.label.size(12).weight(500).color(DeskPalette.text)
        }
        Item {
            id: area
            x: 124
            width: Math.max(0, row.width - 124 - 98)
            height: row.height
            readonly property real half: width / 2
            Rectangle {
                x: area.half
                y: 2
                width: 1
                height: row.height - 4
                color: DeskPalette.borderStrong
            }
            Rectangle {
                objectName: "bar"
                readonly property real length: HeatmapFigures.barLength(row.net, bars.scale, area.half)
                x: row.net >= 0 ? area.half : area.half - length
                y: 7
                width: length
                height: row.height - 14
                radius: 2
                color: row.tone
            }
        }
        AppText {
            x: row.width - 90
            anchors.verticalCenter: parent.verticalCenter
            width: 86
            horizontalAlignment: Text.AlignRight
            text: (row.net > 0 ? "+" : row.net < 0 ? "-" : "") + DeskFormat.rupees(Math.abs(row.net))
            style: DeskText.number.size(12).weight(500).color(row.tone)
        }
    }
}
