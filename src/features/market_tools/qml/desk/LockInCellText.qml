import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// A right-aligned figure of the lock-ins table, with an optional tooltip.
AppText {
    id: cell
    property bool small: false
    property color tint: "transparent"
    property string tip
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    maximumLineCount: 1
    textFormat: Text.PlainText
    style: (small ? DeskText.numberSmall : DeskText.number).color(tint.a > 0 ? tint : DeskPalette.text)
    HoverHandler { id: hover; enabled: cell.tip !== "" }
    ToolTip.visible: hover.hovered && cell.tip !== ""
    ToolTip.delay: 400
    ToolTip.text: cell.tip
}
