import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.TrendingStocks

// Where a score sits on the four heat bands, its own band strong.
Column {
    id: track

    property real score: 0

    readonly property var heat: TrendingWords.heatOf(score)
    readonly property var zones: TrendingWords.zones()
    readonly property real position: Math.max(0, Math.min(100, isNaN(score) ? 0 : score)) / 100

    spacing: 6

    Item {
        width: parent.width
        height: 14
        Row {
            anchors.fill: parent
            Repeater {
                model: track.zones
                delegate: Item {
                    required property var modelData
                    width: track.width * (modelData.to - modelData.from) / 100
                    height: 14
                    Rectangle {
                        x: 1
                        y: 4
                        width: parent.width - 2
                        height: 6
                        radius: 3
                        color: modelData.color
                        opacity: modelData.key === track.heat.key ? 0.9 : 0.25
                    }
                }
            }
        }
        Rectangle {
            objectName: "heatMarker"
            x: Math.max(0, Math.min(track.width - 14, track.position * track.width - 7))
            width: 14
            height: 14
            radius: 7
            color: DeskPalette.surface
            border.width: 3
            border.color: track.heat.color
        }
    }
    Row {
        width: parent.width
        Repeater {
            model: track.zones
            delegate: AppText {
                textFormat: Text.PlainText
                required property var modelData
                width: track.width * (modelData.to - modelData.from) / 100
                horizontalAlignment: Text.AlignHCenter
                text: modelData.label
                clip: true
                maximumLineCount: 1
                style: modelData.key === track.heat.key ? DeskText.caption.size(10.5).weight(700).color(DeskPalette.text)
                                                         : DeskText.caption.size(10.5).weight(500)
            }
        }
    }
}
