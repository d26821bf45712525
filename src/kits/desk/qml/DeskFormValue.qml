import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A read-only figure in a form row: one line in the number style at medium
// weight, the secondary text colour unless given one.
//   DeskFormValue { text: DeskFormat.price(total); valueColor: DeskPalette.gain; rightAligned: true }
AppText {
    property color valueColor: "transparent"
    property bool rightAligned: false

    style: DeskText.number.weight(500).color(valueColor.a > 0 ? valueColor : DeskPalette.textSecondary)
    horizontalAlignment: rightAligned ? Text.AlignRight : Text.AlignLeft
    elide: Text.ElideRight
    maximumLineCount: 1
}
