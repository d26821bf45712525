import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A check's sentence under a form: an alert glyph and the text in the loss colour.
Row {
    id: root
    property string text
    visible: text !== ""
    spacing: 6
    AppIcon { name: "alert-triangle"; size: 14; color: DeskPalette.loss; anchors.verticalCenter: parent.verticalCenter }
    AppText {
        objectName: "deskCalcMessage"
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        style: DeskText.label.color(DeskPalette.loss)
    }
}
