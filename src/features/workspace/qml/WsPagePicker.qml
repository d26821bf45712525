import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// The catalogue's pages and tools, searchable; a page pane adds a chart first.
WsSearchList {
    id: picker
    objectName: "pagePicker"

    property var pickService: item => {}
    property var chartAction: null

    hint: "Search pages and tools"
    entries: query => WsCatalog.pagePickerEntries(query, picker.chartAction !== null)
    pick: item => item.chart ? picker.chartAction() : picker.pickService(item)
    rowDelegate: Row {
        property var rowItem: null
        property bool highlighted: false
        readonly property bool chart: rowItem !== null && rowItem.chart === true
        spacing: 10
        leftPadding: 8
        Item {
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            WsPageIcon {
                anchors.centerIn: parent
                item: parent.parent.chart ? null : parent.parent.rowItem
                glyph: parent.parent.chart ? "candlestick-chart" : "file-text"
                size: 16
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, parent.width - 44)
            text: parent.rowItem ? parent.rowItem.title : ""
            maximumLineCount: 1
            elide: Text.ElideRight
            style: DeskText.body.weight(500)
        }
    }
}
