import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// One 34-pixel row of a DeskGroup: the label at the left, the figure at the
// right in its colour; the hint shows as a tooltip after 400 ms.
Item {
    id: row
    // The texts are the Texts' own, so a new figure is stored once.
    property alias label: labelText.text
    property alias value: valueText.text
    property string hint
    property color valueColor: DeskPalette.text

    width: parent ? parent.width : 0
    height: 34
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    // The value keeps its full width; a long label gives way.
    AppText {
        id: labelText
        objectName: "keyValueLabel"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: valueText.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        style: DeskText.body.color(DeskPalette.textSecondary)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    AppText {
        id: valueText
        objectName: "keyValueValue"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        style: DeskText.number.color(row.valueColor)
        textFormat: Text.PlainText
        maximumLineCount: 1
    }
    HoverHandler { id: hover; enabled: row.hint !== "" }
    ToolTip.visible: hover.hovered && row.hint !== ""
    ToolTip.delay: 400
    ToolTip.text: row.hint
}
