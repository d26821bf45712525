import QtQuick
import Tessaron.Core
import Tessaron.Desk

// An editor's note on a pick under its title, trimmed.
TradeLabBox {
    id: note
    property string text
    property string title
    property var titleColor: null
    visible: text.trim() !== ""
    width: parent ? parent.width : 0
    height: visible ? column.height + 24 : 0
    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 4
        AppText { text: note.title; style: DeskText.label.weight(600).color(note.titleColor !== null ? note.titleColor : DeskPalette.text) }
        AppText {
            width: parent.width
            text: note.text.trim()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            style: DeskText.label.size(12.5).height(1.45)
        }
    }
}
