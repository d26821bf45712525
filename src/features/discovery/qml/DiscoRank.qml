import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A rank: "-" below 1; the top three bold in the secondary text colour.
AppText {
    textFormat: Text.PlainText
    property int rank: 0

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    text: rank < 1 ? "-" : String(rank)
    style: rank >= 1 && rank <= 3 ? DeskText.numberSmall.weight(700).color(DeskPalette.textSecondary)
                                  : DeskText.numberSmall.weight(500).color(DeskPalette.textMuted)
}
