import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A live figure the stock list has no value for.
AppText {
    objectName: "smMissing"
    text: "-"
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    style: DeskText.number.color(DeskPalette.textMuted)
}
