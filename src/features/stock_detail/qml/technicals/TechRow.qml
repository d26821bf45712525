import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// One labelled read-out line of a technicals panel: the label (its hint as a
// tooltip), an optional note, and the value or a trailing view.
//   TechRow { row: {label: "Edge", value: "+2.0 pts", valueColour: "gain"}; topRule: true }
Item {
    id: line

    // {label, hint, value, valueColour, note, noteColour}
    property var row: ({})
    property bool topRule: false
    property Component trailing: null

    readonly property string label: row.label || ""
    readonly property string hint: row.hint || ""
    readonly property string value: row.value === undefined || row.value === null ? "-" : String(row.value)
    readonly property string note: row.note || ""

    TechColours { id: colours }

    implicitWidth: labelText.implicitWidth + noteText.implicitWidth + valueText.implicitWidth + 24
    implicitHeight: 34

    Rectangle {
        visible: line.topRule
        width: parent.width
        height: 1
        color: colours.hairline
    }

    AppText {
        id: labelText
        objectName: "techRowLabel"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, line.width - valueText.width - noteText.width - 16)
        text: line.label
        textFormat: Text.PlainText
        style: DeskText.label.size(12.5)
        elide: Text.ElideRight
        maximumLineCount: 1

        HoverHandler { id: labelHover; enabled: line.hint.length > 0 }
        ToolTip.text: line.hint
        ToolTip.delay: 400
        ToolTip.visible: line.hint.length > 0 && labelHover.hovered
    }

    AppText {
        id: noteText
        objectName: "techRowNote"
        anchors.right: valueText.left
        anchors.rightMargin: visible ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        visible: line.note.length > 0
        width: visible ? implicitWidth : 0
        text: line.note
        textFormat: Text.PlainText
        style: DeskText.numberSmall.size(11.5).color(colours.of(line.row.noteColour, DeskPalette.textMuted))
    }

    Loader {
        id: trailingView
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: line.trailing !== null
        sourceComponent: line.trailing
    }

    AppText {
        id: valueText
        objectName: "techRowValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: line.trailing === null
        width: line.trailing === null ? implicitWidth : trailingView.width
        horizontalAlignment: Text.AlignRight
        text: line.value
        textFormat: Text.PlainText
        style: line.row.valueColour ? DeskText.number.color(colours.of(line.row.valueColour)) : DeskText.number
    }
}
