import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The figures over the shown picks side by side ({label, runs, date}).
DeskPanel {
    id: strip
    objectName: "tradeLabStats"
    property var stats: []
    padding: 0
    implicitHeight: 66

    function toneColor(tone) {
        switch (tone) {
        case "gain": return DeskPalette.gain
        case "loss": return DeskPalette.loss
        case "neutral": return DeskPalette.neutral
        case "muted": return DeskPalette.textMuted
        default: return DeskPalette.text
        }
    }

    RowLayout {
        width: parent ? parent.width : 0
        height: 64
        implicitHeight: 64
        spacing: 0
        Repeater {
            model: strip.stats
            Item {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Rectangle { visible: parent.index > 0; width: 1; height: parent.height; color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A" }
                Column {
                    x: 14
                    width: parent.width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    AppText {
                        width: parent.width
                        text: modelData.label
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: DeskText.overline.size(11.5).weight(500)
                    }
                    AppText {
                        objectName: "tradeLabStat_" + modelData.label
                        width: parent.width
                        textFormat: Text.StyledText
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        style: DeskText.numberLarge.size(18).weight(700).tabular
                        text: modelData.date !== undefined ? DeskFormat.date(new Date(modelData.date))
                              : modelData.runs.map(r => "<font color='" + strip.toneColor(r.tone) + "'>" + r.text.replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</font>").join("")
                    }
                }
            }
        }
    }
}
