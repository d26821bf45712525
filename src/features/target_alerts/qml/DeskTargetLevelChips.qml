import QtQuick
import Tessaron.Core
import Tessaron.Desk

// An alert's levels as chips in one row, as many as fit (the first always),
// then "+" and the number left; a hit level carries a check mark in the
// type colour on its tint.
Item {
    id: chipsBox

    property var chips: []
    property bool isTarget: true
    property bool dimmed: false
    readonly property color tone: dimmed ? DeskPalette.textMuted : isTarget ? DeskPalette.gain : DeskPalette.loss
    readonly property var chipStyle: DeskText.numberSmall.size(11.5).weight(600)
    readonly property int fitting: {
        let placed = 0
        let used = 0
        for (let i = 0; i < chips.length; ++i) {
            const chipWidth = metrics.advanceWidth(chips[i].text) + 16 + (chips[i].triggered ? 15 : 0)
            const needed = used + chipWidth + (i < chips.length - 1 ? 35 : 0)
            if (needed > width && placed > 0)
                break
            used += chipWidth + 5
            ++placed
        }
        return placed
    }

    FontMetrics { id: metrics; font: chipsBox.chipStyle.font }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Repeater {
            model: chipsBox.chips.slice(0, chipsBox.fitting)
            delegate: Rectangle {
                required property var modelData
                height: 22
                width: chipRow.implicitWidth + 16
                radius: 11
                color: modelData.triggered
                       ? Qt.rgba(chipsBox.tone.r, chipsBox.tone.g, chipsBox.tone.b, DeskPalette.isDark ? 0.16 : 0.10)
                       : DeskControls.neutralFill
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.triggered
                        name: "check"
                        size: 11
                        color: chipsBox.tone
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.text
                        style: modelData.triggered ? chipsBox.chipStyle.color(chipsBox.tone) : chipsBox.chipStyle
                    }
                }
            }
        }
        AppText {
            objectName: "deskTargetLevelMore"
            anchors.verticalCenter: parent.verticalCenter
            visible: chipsBox.chips.length > chipsBox.fitting
            text: "+" + (chipsBox.chips.length - chipsBox.fitting)
            style: DeskText.caption.weight(600)
        }
    }
}
