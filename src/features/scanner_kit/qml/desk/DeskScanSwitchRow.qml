import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A labelled switch in a filter column, one Tab stop; a click anywhere on it
// or Space flips it.
//   DeskScanSwitchRow { label: "Only live"; value: page.onlyLive; changeAction: v => page.onlyLive = v }
DeskHover {
    id: switchRow

    property string label
    property bool value: false
    property var changeAction: null
    // Names the fields it switches on below it for a reader.
    readonly property string headingText: label

    radius: 7
    padding: 8
    accessibleRole: Accessible.CheckBox
    accessibleName: label
    checkable: true
    checked: value
    tapAction: () => {
        if (typeof changeAction === "function")
            changeAction(!value)
    }

    Item {
        implicitHeight: Math.max(labelText.implicitHeight, toggle.implicitHeight)
        AppText {
            id: labelText
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: switchRow.label
            style: DeskText.body.weight(500).color(switchRow.value ? DeskPalette.text : DeskPalette.textSecondary)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        // Drawn only: the row is the one stop and the one control a reader
        // hears, and a click on the switch reaches the row.
        DeskSwitch {
            id: toggle
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            value: switchRow.value
            Accessible.ignored: true
        }
    }
}
