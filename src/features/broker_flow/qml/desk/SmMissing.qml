import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The muted dash of an absent value in a table.
AppText {
    text: "-"
    style: DeskText.number.color(DeskPalette.textMuted)
}
