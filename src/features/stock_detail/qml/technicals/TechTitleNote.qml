import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A caption beside a technicals panel's title (a count, a date, a month);
// hidden while empty, and always plain text.
AppText {
    visible: text.length > 0
    textFormat: Text.PlainText
    style: DeskText.caption
}
