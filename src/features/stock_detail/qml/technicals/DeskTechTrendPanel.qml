import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// "Trend": the direction the trend sections read, the swing structure and
// the strength, swing, channel and range rows.
DeskPanel {
    id: panel
    objectName: "techTrend"

    // techTrend of the document.
    property var read: ({})
    readonly property color tone: colours.of(read.tone)

    title: "Trend"

    TechColours { id: colours }

    Column {
        Item {
            width: parent.width
            height: 64
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (structure.visible ? structure.width + 12 : 0)
                spacing: 6
                Row {
                    spacing: 8
                    width: parent.width
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: panel.read.tone === "up" ? "trending-up" : panel.read.tone === "down" ? "trending-down" : "minus"
                        size: 20
                        color: panel.tone
                    }
                    AppText {
                        objectName: "techTrendLabel"
                        width: Math.min(implicitWidth, parent.width - 28)
                        text: panel.read.label || ""
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: DeskText.h2.size(22).color(panel.tone)
                    }
                }
                TechPill { visible: panel.read.strong === true; text: "Strong trend"; color: panel.tone }
            }
            TechStructure {
                id: structure
                objectName: "techStructure"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: (panel.read.structure || []).length === 4
                values: panel.read.structure || []
                color: panel.tone
            }
        }
        Repeater {
            model: panel.read.rows || []
            TechRow { required property var modelData; width: parent.width; row: modelData; topRule: true }
        }
    }
}
