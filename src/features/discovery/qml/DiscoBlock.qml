import QtQuick
import Tessaron.Core
import Tessaron.Desk

// An inspector section: an overline title over its content, 18 above.
Column {
    id: block

    property string title
    default property alias content: holder.data

    spacing: 0
    Item { width: 1; height: 18 }
    AppText {
        textFormat: Text.PlainText
        width: parent.width
        text: block.title
        style: DeskText.overline.weight(600).color(DeskPalette.textSecondary)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Item { width: 1; height: 8 }
    Column {
        id: holder
        width: parent.width
        spacing: 0
    }
}
