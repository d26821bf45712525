import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// Indices, sector sub-indices and stocks for a chart pane.
WsSearchList {
    id: picker
    objectName: "symbolPicker"

    property var pickSymbol: symbol => {}

    WsSymbolSourceWatch { id: source }
    // Redrawn when the lists change.
    property int revision: 0
    Connections {
        target: source.value
        function onChanged() { ++picker.revision }
    }

    hint: "Symbol, company or index"
    entries: query => (revision, source.value ? source.value.entries(query) : [])
    pick: item => picker.pickSymbol(item.symbol)
    rowDelegate: Item {
        property var rowItem: null
        property bool highlighted: false
        Row {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            AppText {
                visible: parent.parent.rowItem && !parent.parent.rowItem.isIndex
                width: 64
                text: parent.parent.rowItem ? parent.parent.rowItem.symbol : ""
                maximumLineCount: 1
                elide: Text.ElideRight
                style: DeskText.title.size(12.5)
            }
            AppText {
                width: Math.max(0, parent.parent.width - 150)
                text: parent.parent.rowItem ? parent.parent.rowItem.name : ""
                maximumLineCount: 1
                elide: Text.ElideRight
                style: parent.parent.rowItem && parent.parent.rowItem.isIndex ? DeskText.body.weight(500) : DeskText.label
            }
        }
        AppText {
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            readonly property real change: parent.rowItem ? parent.rowItem.change : 0
            text: DeskFormat.percent(change)
            style: DeskText.numberSmall.color(change > 0 ? DeskPalette.gain : change < 0 ? DeskPalette.loss
                                                                                      : DeskPalette.neutral)
        }
    }
}
