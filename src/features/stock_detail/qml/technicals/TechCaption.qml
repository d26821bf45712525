import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One caption line of a technicals panel, cut with an ellipsis.
AppText {
    style: DeskText.overline
    elide: Text.ElideRight
    maximumLineCount: 1
    textFormat: Text.PlainText
}
