import QtQuick
import Tessaron.Core
import Tessaron.Desk

// An overline over a block of an inspector, 8 above the block.
//   DeskBlockLabel { text: "Bought"; tint: DeskPalette.gain }
Item {
    id: label

    property string text
    property var tint: null

    implicitHeight: line.implicitHeight + 8
    AppText {
        id: line
        width: label.width
        text: label.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        style: label.tint !== null && label.tint !== undefined ? DeskText.overline.color(label.tint) : DeskText.overline
    }
}
