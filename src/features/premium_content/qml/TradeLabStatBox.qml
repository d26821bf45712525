import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// A pick's key figures: up to three on one line, else lines of two.
TradeLabBox {
    id: box
    objectName: "tradeLabStatBox"
    // [{label, value, tone}]
    property var stats: []
    readonly property var lines: {
        if (stats.length <= 3)
            return stats.length > 0 ? [stats] : []
        const out = []
        for (let i = 0; i < stats.length; i += 2)
            out.push(stats.slice(i, i + 2))
        return out
    }
    TradeLabTones { id: tones }
    width: parent ? parent.width : 0
    height: column.height
    Column {
        id: column
        width: parent.width
        Repeater {
            model: box.lines
            Column {
                required property var modelData
                required property int index
                width: column.width
                Rectangle { visible: parent.index > 0; x: 12; width: parent.width - 24; height: 1; color: box.divider }
                RowLayout {
                    width: parent.width
                    height: 58
                    spacing: 0
                    Repeater {
                        model: parent.parent.modelData
                        Item {
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            Rectangle { visible: parent.index > 0; y: 10; width: 1; height: parent.height - 20; color: box.divider }
                            Column {
                                x: 12
                                width: parent.width - 24
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                AppText { width: parent.width; text: modelData.label; elide: Text.ElideRight; maximumLineCount: 1; style: DeskText.overline }
                                AppText {
                                    width: parent.width
                                    text: modelData.value
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 9
                                    style: DeskText.number.size(15).color(modelData.tone ? tones.of(modelData.tone) : DeskPalette.text)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
