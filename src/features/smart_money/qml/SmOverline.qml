import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small caption over a group, in the desk kit's overline style.
AppText {
    textFormat: Text.PlainText
    style: DeskText.overline
}
