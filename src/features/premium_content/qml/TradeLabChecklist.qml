import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.PremiumContent

// A breakout's confirmations: the strength out of five and each check.
TradeLabGroup {
    id: list
    objectName: "tradeLabChecklist"
    // [{label, done}]
    property var checks: []
    readonly property int done: checks.filter(c => c.done).length
    TradeLabTones { id: tones }
    rowHeight: 34
    Item {
        height: 34
        AppText { anchors.verticalCenter: parent.verticalCenter; text: "Strength"; style: DeskText.label.size(12.5).weight(600).color(DeskPalette.text) }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            TradeLabScoreBar { anchors.verticalCenter: parent.verticalCenter; score: list.done; total: list.checks.length }
            AppText { text: list.done + "/" + list.checks.length; style: DeskText.number.color(tones.of(TradeLab.scoreTone(list.done))) }
        }
    }
    Repeater {
        model: list.checks
        Row {
            required property var modelData
            height: 34
            spacing: 9
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: modelData.done ? "check-circle" : "circle"; size: 14; color: modelData.done ? DeskPalette.gain : DeskPalette.textMuted }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: DeskText.label.size(12.5).weight(500).color(modelData.done ? DeskPalette.text : DeskPalette.textMuted) }
        }
    }
}
