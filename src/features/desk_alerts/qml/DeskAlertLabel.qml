import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The small caption over a dialog control.
AppText {
    style: DeskText.overline.color(DeskPalette.textSecondary).weight(600)
    bottomPadding: 7
}
