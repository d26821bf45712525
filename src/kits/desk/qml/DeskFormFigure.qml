import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A computed figure as a form row: the label at the left, the value and an
// optional note under it at the right.
//   DeskFormFigure { label: "Net P/L"; value: DeskFormat.price(pl); valueColor: DeskPalette.tones.change(pl); note: "+2.1%" }
Item {
    id: figure

    property string label
    property string value
    property color valueColor: "transparent"
    property string note

    readonly property bool hasColor: valueColor.a > 0

    implicitWidth: 14 + labelText.implicitWidth + 12 + figures.implicitWidth + 14
    implicitHeight: 10 + Math.max(labelText.implicitHeight, figures.implicitHeight) + 10

    AppText {
        id: labelText
        objectName: "deskFormFigureLabel"
        x: 14
        y: 10
        width: figures.x - 12 - x
        text: figure.label
        style: DeskText.body.color(DeskPalette.textSecondary)
        wrapMode: Text.WordWrap
    }

    Column {
        id: figures
        x: figure.width - 14 - width
        y: 10

        AppText {
            objectName: "deskFormFigureValue"
            anchors.right: parent.right
            text: figure.value
            style: figure.hasColor ? DeskText.number.color(figure.valueColor) : DeskText.number
        }

        AppText {
            objectName: "deskFormFigureNote"
            anchors.right: parent.right
            visible: figure.note.length > 0
            text: figure.note
            style: DeskText.numberSmall.size(11).color(figure.hasColor ? figure.valueColor : DeskPalette.textMuted)
        }
    }
}
