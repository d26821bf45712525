import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A 0-100 score as a bar and its figure.
Item {
    id: cell

    property real score: 0
    property color tint: DeskPalette.brandGreen

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    height: 20

    DiscoBar {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, cell.width - 34)
        fraction: cell.score / 100
        fillColor: cell.tint
    }
    AppText {
        objectName: "scoreFigure"
        textFormat: Text.PlainText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        horizontalAlignment: Text.AlignRight
        text: Math.round(cell.score)
        style: DeskText.number.color(cell.tint)
    }
}
