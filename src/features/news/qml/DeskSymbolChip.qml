import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A headline's stock: the symbol in brand green on a faint fill of it.
Rectangle {
    objectName: "deskSymbolChip"
    property string symbol
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 5
    color: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.12)
    AppText {
        id: label
        anchors.centerIn: parent
        text: parent.symbol
        textFormat: Text.PlainText
        style: DeskText.caption.size(10.5).weight(600).color(DeskPalette.brandGreen)
    }
}
