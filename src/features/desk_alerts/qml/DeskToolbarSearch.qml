import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The compact search box of an alert page's toolbar: 220 wide in windows of
// 1000 and more, else 170; a clear button while it holds text, else the key hint.
//   DeskToolbarSearch { id: search; changeAction: text => page.query = text }   ...   search.focusField()
Item {
    id: search

    property var changeAction: null
    property string hint: "Search"
    property string keyHint: "Ctrl F"
    property alias text: field.text

    function focusField() {
        field.input.forceActiveFocus()
    }
    function clear() {
        field.text = ""
        if (typeof changeAction === "function")
            changeAction("")
    }

    implicitWidth: (Window.window ? Window.window.width : 1000) >= 1000 ? 220 : 170
    implicitHeight: 30

    DeskSearchField {
        id: field
        objectName: "deskToolbarSearchField"
        anchors.fill: parent
        fieldHeight: 30
        hint: search.hint
        changeAction: text => { if (typeof search.changeAction === "function") search.changeAction(text) }
        trailing: field.text.length > 0 ? clearButton : keyHintItem
    }
    Component {
        id: clearButton
        DeskIconButton {
            objectName: "deskToolbarSearchClear"
            icon: "x"
            tooltip: "Clear"
            boxSize: 22
            iconSize: 13
            pressAction: () => search.clear()
        }
    }
    Component {
        id: keyHintItem
        DeskKeyHint { text: search.keyHint }
    }
}
