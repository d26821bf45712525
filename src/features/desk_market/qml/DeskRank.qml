import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A ranked table's position, muted.
DeskCellText {
    property int rank: 0

    text: String(rank)
    style: DeskText.numberSmall.size(11.5).color(DeskPalette.textMuted)
}
