import QtQuick
import Tessaron.Core
import Tessaron.Desk

// "Target" or "Stop loss" with its icon in the gain or loss colour (muted
// when the alert is off); compact shows the icon alone, the word as tooltip.
Item {
    id: tag

    property bool isTarget: true
    property bool dimmed: false
    property bool compact: false
    readonly property string word: isTarget ? "Target" : "Stop loss"
    readonly property color tone: dimmed ? DeskPalette.textMuted : isTarget ? DeskPalette.gain : DeskPalette.loss

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: word

    Row {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: tag.isTarget ? "trending-up" : "trending-down"
            size: tag.compact ? 15 : 14
            color: tag.tone
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: !tag.compact
            text: tag.word
            style: DeskText.label.weight(600).color(tag.tone)
        }
    }
    DeskHover {
        anchors.fill: parent
        visible: tag.compact
        tooltip: tag.word
    }
}
