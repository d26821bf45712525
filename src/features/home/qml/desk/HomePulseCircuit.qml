import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// One circuit line of the pulse panel: a dot, the label and the count, in
// the line's colour only when some stock is there; "-" without a count (-1).
DeskHover {
    id: line

    property string label
    property int count: -1
    property color tone: DeskPalette.text
    readonly property bool lit: count > 0

    radius: 6
    topPadding: 5
    bottomPadding: 5
    accessibleName: label + " " + (count >= 0 ? count : "-")

    RowLayout {
        spacing: 0
        Rectangle {
            width: 6
            height: 6
            radius: 3
            color: line.lit ? line.tone : Qt.rgba(DeskPalette.textMuted.r, DeskPalette.textMuted.g,
                                                  DeskPalette.textMuted.b, 0.45)
        }
        Item { implicitWidth: 8 }
        AppText {
            Layout.fillWidth: true
            text: line.label
            style: DeskText.label
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            objectName: "circuitCount"
            text: line.count >= 0 ? String(line.count) : "-"
            style: DeskText.number
            color: line.lit ? line.tone : DeskPalette.textMuted
        }
    }
}
