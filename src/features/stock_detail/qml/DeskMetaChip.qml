import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small tinted chip: the label in its colour on the same colour, faint;
// without a colour, secondary text on the faint fill.
Rectangle {
    id: chip
    objectName: "deskMetaChip"

    property string label
    property var tone: null
    readonly property color faint: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"

    implicitWidth: text.width + 14
    implicitHeight: text.implicitHeight + 6
    radius: 6
    color: tone ? Qt.rgba(tone.r, tone.g, tone.b, DeskPalette.isDark ? 0.14 : 0.09) : faint

    AppText {
        id: text
        objectName: "deskMetaChipLabel"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 240)
        text: chip.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        style: DeskText.caption.weight(600).color(chip.tone ? chip.tone : DeskPalette.textSecondary)
    }
}
