import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The notes page's side pane: the status filter with counts and the stocks
// that have notes, most first; a stock row sets or clears the stock filter.
Flickable {
    id: pane
    property var host: null
    readonly property var model: host.model

    clip: true
    contentHeight: column.implicitHeight + 16
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: pane.width
        DeskPaneSection {
            width: parent.width
            title: "Show"
            DeskOptionList {
                objectName: "deskNotesFilter"
                selected: pane.model.filter
                changeAction: f => pane.model.filter = f
                options: pane.host.filterOptions.map((o, i) => ({ value: o.value, label: o.label, icon: o.icon,
                                                                   count: pane.model.hasList ? pane.model.counts[i] : undefined }))
            }
        }
        DeskPaneSection {
            width: parent.width
            visible: pane.model.total > 0
            title: "Stocks"
            trailing: DeskLinkButton {
                objectName: "deskNotesClearStock"
                visible: pane.model.stockFilter !== ""
                label: "Clear"
                clickAction: () => pane.model.stockFilter = ""
            }
            Column {
                width: parent.width
                Repeater {
                    model: pane.model.stockCounts
                    DeskHover {
                        required property var modelData
                        readonly property bool chosen: pane.model.stockFilter === modelData.symbol
                        objectName: "deskNotesStock_" + modelData.symbol
                        width: parent.width
                        height: 34
                        radius: 7
                        padding: 6
                        selected: chosen
                        accessibleName: modelData.symbol
                        checkable: true
                        checked: chosen
                        tapAction: () => pane.model.stockFilter = chosen ? "" : modelData.symbol
                        RowLayout {
                            spacing: 8
                            DeskSymbolBadge { symbol: modelData.symbol; size: 22 }
                            AppText {
                                Layout.fillWidth: true
                                text: modelData.symbol
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                style: DeskText.label.weight(chosen ? 600 : 500).color(chosen ? DeskPalette.text : DeskPalette.textSecondary)
                            }
                            DeskCount { count: modelData.count; active: chosen }
                        }
                    }
                }
            }
        }
    }
}
