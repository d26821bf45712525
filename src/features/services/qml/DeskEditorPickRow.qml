import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A pinnable tool in the editor with its mark; dimmed while the desk is full.
DeskHover {
    id: row
    objectName: "deskEditorPick_" + (tool ? tool.title : "")
    property var tool: null
    property bool selected: false
    property bool dimmed: false

    height: 34
    radius: 7
    opacity: dimmed ? 0.5 : 1
    Accessible.role: Accessible.CheckBox
    Accessible.name: tool ? tool.title : ""
    Accessible.checked: selected

    Item {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        Item {
            id: glyphSlot
            width: 22
            height: parent.height
            DeskToolGlyph { anchors.centerIn: parent; tool: row.tool; size: 18 }
        }
        AppText {
            anchors.left: glyphSlot.right
            anchors.leftMargin: 12
            anchors.right: mark.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: row.tool ? row.tool.title : ""
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.body.weight(500)
        }
        Item {
            id: mark
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            AppIcon { anchors.centerIn: parent; name: "check-circle"; size: 18; color: "#FF009E72"; opacity: row.selected ? 1 : 0; Behavior on opacity { NumberAnimation { duration: 120 } } }
            AppIcon { anchors.centerIn: parent; name: "circle"; size: 18; color: DeskPalette.textMuted; opacity: row.selected ? 0 : 1; Behavior on opacity { NumberAnimation { duration: 120 } } }
        }
    }
}
