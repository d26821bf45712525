import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// One metric of the comparison: its label, then each side's value; the
// better one in a green pill with a check. A section's first row carries its title.
Column {
    id: row
    required property var modelData
    required property int index
    readonly property bool hasSection: modelData.section !== undefined

    function tone(name) {
        return name === "gain" ? DeskPalette.gain : name === "loss" ? DeskPalette.loss : name === "neutral" ? DeskPalette.neutral
             : name === "muted" ? DeskPalette.textMuted : DeskPalette.text
    }

    Item {
        visible: row.hasSection
        width: row.width
        height: visible ? (row.index === 0 ? 38 : 46) : 0
        AppText { x: 8; anchors.bottom: parent.bottom; anchors.bottomMargin: 6; text: row.modelData.section ?? ""; style: DeskText.title.size(13) }
    }
    Item {
        width: row.width
        height: 34
        AppText {
            x: 8
            width: 192
            anchors.verticalCenter: parent.verticalCenter
            text: row.modelData.label
            elide: Text.ElideRight
            style: DeskText.body.color(DeskPalette.textSecondary)
            ToolTip.visible: row.modelData.hint !== "" && labelHover.hovered
            ToolTip.text: row.modelData.hint
            HoverHandler { id: labelHover }
        }
        Repeater {
            model: 2
            Item {
                required property int index
                readonly property bool wins: row.modelData.winner === index
                readonly property string text: index === 0 ? row.modelData.left : row.modelData.right
                readonly property color colour: row.tone(index === 0 ? row.modelData.leftTone : row.modelData.rightTone)
                x: 200 + index * (row.width - 200) / 2
                width: (row.width - 200) / 2
                height: parent.height
                Rectangle {
                    visible: parent.wins
                    anchors.centerIn: parent
                    width: cell.implicitWidth + 18
                    height: 24
                    radius: 12
                    color: Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, DeskPalette.isDark ? 0.12 : 0.09)
                }
                Row {
                    id: cell
                    anchors.centerIn: parent
                    spacing: 4
                    AppIcon { visible: parent.parent.wins; anchors.verticalCenter: parent.verticalCenter; name: "check"; size: 12; color: DeskPalette.gain }
                    AppText {
                        objectName: "compareValue"
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.parent.text
                        style: row.modelData.isText ? DeskText.body.color(parent.parent.colour)
                                                    : DeskText.number.weight(parent.parent.wins ? 700 : 600).color(parent.parent.colour)
                    }
                }
            }
        }
        Rectangle { visible: !row.modelData.last; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.hairline }
    }
}
