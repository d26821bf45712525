import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A number cell: one line, right-aligned, cut with an ellipsis. Strong: the
// number style in `color` or the primary text; otherwise the small number
// style in `color` or the secondary text.
DeskCellText {
    id: num

    property var color: null
    property bool strong: false

    horizontalAlignment: Text.AlignRight
    style: strong ? DeskText.number.size(13).weight(600).color(color !== null ? color : DeskPalette.text)
                  : DeskText.numberSmall.size(12.5).color(color !== null ? color : DeskPalette.textSecondary)
}
