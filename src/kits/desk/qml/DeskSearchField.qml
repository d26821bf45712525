import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The desk search box: a search icon, the input and an optional trailing
// item. changeAction gets the text after every edit, submitAction on Enter.
//   DeskSearchField { hint: "Search symbols"; changeAction: (text) => filter = text }
Item {
    id: root

    property alias text: input.text
    readonly property alias input: input // the focus target
    property string hint
    property var changeAction: null
    property var submitAction: null
    property bool readOnly: false
    property Component trailing: null
    property bool autofocus: false
    property real fieldHeight: 34
    property string icon: "search"
    // The icon in brand green while the field has the focus.
    property bool focusTint: false
    // Sees each key press of the input before the input does.
    property var keyAction: null

    implicitWidth: 240
    implicitHeight: fieldHeight

    DeskShape {
        anchors.fill: parent
        radius: root.height >= 34 ? 9 : 8
        color: DeskControls.neutralFill
    }
    DeskFocusRing {
        anchors.fill: parent
        radius: root.height >= 34 ? 9 : 8
        shown: input.activeFocus
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 9
        anchors.rightMargin: 9
        spacing: 0

        AppIcon {
            name: root.icon
            size: 14
            color: root.focusTint && input.activeFocus ? DeskPalette.brandGreen : DeskPalette.textMuted
        }

        Item {
            Layout.leftMargin: 7
            Layout.fillWidth: true
            Layout.fillHeight: true

            AppText {
                anchors.fill: input
                verticalAlignment: Text.AlignVCenter
                visible: input.text.length === 0
                text: root.hint
                elide: Text.ElideRight
                style: DeskText.body.color(DeskPalette.textMuted)
            }

            TextInput {
                id: input
                objectName: "deskSearchInput"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                readOnly: root.readOnly
                activeFocusOnTab: activeFocus || !root.readOnly
                selectByMouse: true
                font: DeskText.body.font
                color: DeskPalette.text
                selectionColor: DeskPalette.selected
                selectedTextColor: DeskPalette.text
                cursorDelegate: Rectangle {
                    width: 1.5
                    height: 16
                    color: DeskPalette.brandGreen
                    visible: input.cursorVisible
                }
                Accessible.role: Accessible.EditableText
                Accessible.name: root.hint
                Keys.onPressed: event => { if (typeof root.keyAction === "function") root.keyAction(event) }
                onTextEdited: if (typeof root.changeAction === "function") root.changeAction(text)
                onAccepted: if (typeof root.submitAction === "function") root.submitAction(text)
            }
        }

        Loader {
            active: root.trailing !== null
            visible: active
            sourceComponent: root.trailing
        }
    }

    Component.onCompleted: if (autofocus) input.forceActiveFocus()
}
