import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A group title of the Trading Desk editor.
AppText {
    property string title
    leftPadding: 8
    rightPadding: 8
    topPadding: 8
    bottomPadding: 6
    text: title
    style: DeskText.overline.weight(600).color(DeskPalette.textSecondary)
}
