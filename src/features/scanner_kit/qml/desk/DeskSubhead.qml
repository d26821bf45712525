import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small heading over a sub-list of a why panel.
AppText {
    topPadding: 4
    style: DeskText.overline.weight(600).color(DeskPalette.textSecondary)
    elide: Text.ElideRight
    maximumLineCount: 1
}
