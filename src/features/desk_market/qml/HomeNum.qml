import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A dashboard number: one line that may overflow its box.
DeskCellText {
    id: num

    property var color: null
    property bool small: false

    horizontalAlignment: Text.AlignRight
    elide: Text.ElideNone
    style: small ? (color !== null ? DeskText.numberSmall.color(color) : DeskText.numberSmall)
                 : (color !== null ? DeskText.number.color(color) : DeskText.number)
}
