import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One labelled figure of the heatmap's tooltip.
Item {
    property string label
    property string value

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    AppText { id: labelText; text: parent.label; style: DeskText.caption.size(11.5) }
    AppText {
        id: valueText
        anchors.right: parent.right
        text: parent.value
        style: DeskText.numberSmall.color(DeskPalette.text)
        textFormat: Text.PlainText
    }
}
