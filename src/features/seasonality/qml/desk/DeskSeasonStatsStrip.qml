import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// A report's coverage figures side by side, the most important kept first
// when the strip is narrow (one per 130 px, at least two).
DeskPanel {
    id: strip
    objectName: "seasonStats"
    property var stats: []
    readonly property int keep: Math.max(2, Math.floor(width / 130))
    readonly property var kept: {
        const ranked = stats.map((s, i) => ({ s: s, i: i })).sort((a, b) => a.s.priority - b.s.priority || a.i - b.i).slice(0, keep)
        return ranked.sort((a, b) => a.i - b.i).map(r => r.s)
    }
    padding: 0
    RowLayout {
        width: parent ? parent.width : 0
        height: 66
        implicitHeight: 66
        spacing: 0
        Repeater {
            model: strip.kept
            Item {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: modelData.priority === 0 ? 3 : 2
                Rectangle { visible: parent.index > 0; width: 1; height: parent.height; color: DeskPalette.hairline }
                Column {
                    x: 14
                    width: parent.width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    AppText { width: parent.width; text: modelData.label; elide: Text.ElideRight; maximumLineCount: 1; style: DeskText.overline.size(11.5) }
                    AppText {
                        width: parent.width
                        text: modelData.value
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        style: modelData.priority === 0 ? DeskText.title.size(18).weight(600) : DeskText.number.size(18).weight(700)
                    }
                }
            }
        }
    }
}
