import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket

// The table area of a stock-list page: placeholder rows while loading, the
// error state with its retry, else the market table of the source's rows
// with the standard stock columns (after `leadColumns`) in the source's sort.
Item {
    id: area

    property var source: null
    property list<DeskColumn> leadColumns
    property bool loading: false
    property bool failed: false
    property string selected: ""
    property bool previews: true
    property string emptyIcon: "inbox"
    property string emptyTitle: "No stocks"
    property var selectAction: null
    property var openAction: null
    property var retryAction: null
    readonly property Item market: loader.item && loader.item.market ? loader.item.market : null

    function positionOf(symbol) {
        return market ? market.positionOf(symbol) : -1
    }

    DeskStockColumnKit {
        id: kit
        fields: area.source ? area.source.fields : []
        widths: area.source ? area.source.widths : []
        wide: area.source ? area.source.wide : false
    }
    DeskStockPreview { id: preview; host: area }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: area.loading ? loadingView : area.failed ? failedView : tableView
    }

    Component { id: loadingView; DeskTableLoading { } }
    Component {
        id: failedView
        DeskTableFrame {
            DeskError {
                anchors.centerIn: parent
                retryAction: area.retryAction
            }
        }
    }
    Component {
        id: tableView
        DeskTableFrame {
            readonly property alias market: table
            DeskMarketTable {
                id: table
                objectName: "deskStockListTable"
                anchors.fill: parent
                model: area.source ? area.source.rows : null
                columns: {
                    const all = []
                    for (let i = 0; i < area.leadColumns.length; ++i)
                        all.push(area.leadColumns[i])
                    return all.concat(kit.columns)
                }
                sortAction: index => area.source.tapColumn(index)
                shownSort: area.source && area.source.sortIndex >= 0
                           ? { column: area.source.sortIndex, ascending: area.source.sortAscending } : null
                rowHeight: kit.wide ? 44 : 40
                inset: 14
                selected: area.selected
                selectAction: area.selectAction
                openAction: area.openAction
                previewAction: area.previews ? row => preview.open(row.symbol) : null
                empty: Component { DeskEmpty { icon: area.emptyIcon; title: area.emptyTitle } }
            }
        }
    }
}
