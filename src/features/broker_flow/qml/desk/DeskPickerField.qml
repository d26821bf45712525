import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A field that shows a picker's choice, or its placeholder muted, and opens
// the picker on a click; with a clear action it ends in "Clear".
//   DeskPickerField { icon: "calendar"; text: "Latest"; isPlaceholder: true
//                     tapAction: () => pickDate(); clearAction: null; trailingIcon: "chevron-down" }
DeskHover {
    id: field
    objectName: "deskPickerField"

    property string icon
    property string text
    property bool isPlaceholder: false
    property var clearAction: null
    property string trailingIcon: "chevron-down"

    readonly property bool clearable: typeof clearAction === "function"

    Accessible.role: Accessible.Button
    Accessible.name: text
    implicitHeight: 34
    radius: 9
    color: DeskControls.neutralFill
    hoverColor: DeskControls.neutralHover

    Item {
        implicitHeight: 34
        AppIcon {
            id: lead
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            name: field.icon
            size: 14
            color: DeskPalette.textMuted
        }
        AppText {
            objectName: "deskPickerFieldText"
            anchors.left: lead.right
            anchors.leftMargin: 8
            anchors.right: field.clearable ? clear.left : trail.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: field.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: field.isPlaceholder ? DeskText.body.weight(400).color(DeskPalette.textMuted)
                                       : DeskText.body.weight(600).color(DeskPalette.text)
        }
        DeskIconButton {
            id: clear
            objectName: "deskPickerFieldClear"
            visible: field.clearable
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            icon: "x"
            tooltip: "Clear"
            boxSize: 24
            iconSize: 13
            pressAction: field.clearable ? () => field.clearAction() : null
        }
        AppIcon {
            id: trail
            visible: !field.clearable
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            name: field.trailingIcon
            size: 14
            color: DeskPalette.textMuted
        }
    }
}
