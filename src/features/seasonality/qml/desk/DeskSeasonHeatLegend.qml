import QtQuick
import Tessaron.Core
import Tessaron.Desk

// What the heatmap's colours and dots mean.
Row {
    spacing: 12
    Repeater {
        model: [{ label: "Fell", color: Qt.rgba(DeskPalette.loss.r, DeskPalette.loss.g, DeskPalette.loss.b, 0.7), size: 10 },
                { label: "Rose", color: Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, 0.7), size: 10 },
                { label: "Significant", color: DeskPalette.text, size: 6 }]
        Row {
            required property var modelData
            spacing: 6
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: modelData.size; height: modelData.size; radius: modelData.size === 6 ? 3 : 2; color: modelData.color }
            AppText { text: modelData.label; style: DeskText.caption }
        }
    }
}
