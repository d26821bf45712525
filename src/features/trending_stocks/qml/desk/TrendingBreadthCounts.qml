import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Rising, falling and (when any) flat counts over a proportional bar.
Column {
    id: breadth

    property int rising: 0
    property int flat: 0
    property int falling: 0
    readonly property int total: rising + flat + falling

    spacing: 4

    AppText { textFormat: Text.PlainText; text: "Breadth"; style: DeskText.overline }
    Row {
        spacing: 10
        Repeater {
            model: [
                { n: breadth.rising, tone: DeskPalette.gain, icon: "trending-up", shown: true },
                { n: breadth.falling, tone: DeskPalette.loss, icon: "trending-down", shown: true },
                { n: breadth.flat, tone: DeskPalette.neutral, icon: "minus", shown: breadth.flat > 0 }
            ]
            delegate: Row {
                required property var modelData
                visible: modelData.shown
                spacing: 2
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: modelData.icon
                    size: 13
                    color: modelData.tone
                }
                AppText {
                    textFormat: Text.PlainText
                    text: modelData.n
                    style: DeskText.number.size(15).color(modelData.tone)
                }
            }
        }
    }
    Row {
        id: bar
        visible: breadth.total > 0
        width: parent.width
        height: 4
        readonly property int gaps: (breadth.rising > 0 && breadth.flat + breadth.falling > 0 ? 1 : 0)
                                    + (breadth.flat > 0 && breadth.falling > 0 ? 1 : 0)
        readonly property real room: Math.max(0, width - 2 * gaps)
        spacing: 0
        Rectangle {
            visible: breadth.rising > 0
            width: bar.room * breadth.rising / Math.max(1, breadth.total)
            height: 4
            radius: 2
            color: DeskPalette.gain
        }
        Item { width: 2; height: 4; visible: breadth.flat > 0 && breadth.rising > 0 }
        Rectangle {
            visible: breadth.flat > 0
            width: bar.room * breadth.flat / Math.max(1, breadth.total)
            height: 4
            radius: 2
            color: DeskPalette.neutral
        }
        Item { width: 2; height: 4; visible: breadth.falling > 0 && breadth.rising + breadth.flat > 0 }
        Rectangle {
            visible: breadth.falling > 0
            width: bar.room * breadth.falling / Math.max(1, breadth.total)
            height: 4
            radius: 2
            color: DeskPalette.loss
        }
    }
}
