import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A plan's free text, selectable, on the tinted group box.
Rectangle {
    property alias text: body.text
    implicitHeight: body.implicitHeight + 24
    radius: 10
    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.04) : Qt.alpha(DeskPalette.text, 0.03)
    TextEdit {
        id: body
        x: 12; y: 12
        width: parent.width - 24
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        color: DeskPalette.text
        font.pixelSize: 13
        font.family: DeskText.body.font.family
    }
}
