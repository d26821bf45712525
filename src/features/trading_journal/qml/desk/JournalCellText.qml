import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A right-aligned figure of the plans table, muted or tinted.
AppText {
    property bool muted: false
    property bool small: false
    property color tint: "transparent"
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    maximumLineCount: 1
    textFormat: Text.PlainText
    style: (small ? DeskText.numberSmall.size(11) : DeskText.number).color(
        muted ? DeskPalette.textMuted : tint.a > 0 ? tint : DeskPalette.text)
}
