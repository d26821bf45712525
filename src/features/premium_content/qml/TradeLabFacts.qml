import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Label and value lines; tradeLab picked facts ("Added", "Alert price").
TradeLabGroup {
    id: facts
    // [{label, value}]
    property var facts: []
    rowHeight: 34
    Repeater {
        model: facts.facts
        Item {
            required property var modelData
            height: 34
            AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: DeskText.label.size(12.5).weight(500).color(DeskPalette.textSecondary) }
            AppText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: modelData.value; style: DeskText.number.size(13).weight(600).tabular }
        }
    }
}
