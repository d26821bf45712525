import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A row of the trade tools' forms: the label (with an optional detail under
// it) filling the left and the control (the first child) at the right.
//   DeskToolFormRow { label: "Capital"; DeskToolFormField { suffix: "Rs"; changeAction: (v) => page.capital = v } }
Item {
    id: row

    property string label
    property Item detail: null
    default property alias control: controlHolder.data

    readonly property Item controlItem: controlHolder.children.length > 0 ? controlHolder.children[0] : null
    readonly property real _controlWidth: controlItem ? controlItem.width : 0
    readonly property real _controlHeight: controlItem ? controlItem.height : 0

    implicitWidth: 14 + labelText.implicitWidth + 12 + _controlWidth + 14
    implicitHeight: Math.max(46, Math.max(texts.implicitHeight, _controlHeight) + 14)

    Column {
        id: texts
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, row.width - 14 - 12 - row._controlWidth - 14)
        spacing: 1

        AppText {
            id: labelText
            objectName: "deskToolFormRowLabel"
            width: parent.width
            text: row.label
            style: DeskText.body
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Item {
            width: row.detail !== null ? row.detail.width : 0
            height: row.detail !== null ? row.detail.height : 0
            visible: row.detail !== null
            children: row.detail !== null ? [row.detail] : []
        }
    }

    // The label names the control for assistive technology.
    Binding {
        target: row.controlItem
        property: "accessibleName"
        value: row.label
        when: row.controlItem !== null && "accessibleName" in row.controlItem
    }

    Item {
        id: controlHolder
        x: row.width - 14 - width
        anchors.verticalCenter: parent.verticalCenter
        width: row._controlWidth
        height: row._controlHeight
    }
}
