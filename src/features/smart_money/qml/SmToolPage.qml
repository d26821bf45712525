import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.SmartMoney

// The frame every smart-money view fills: the tool header, the filter
// sections, the results (summary, count and search, the sortable table,
// footer) and the selected row as a stock quick view, in the inspector pane
// from 1180 px, else in a dialog. It owns only the search, the selection
// (by key, surviving reloads) and the clicks; rows, filters and loading are
// the view's.
//   SmToolPage {
//       title: "Broker Dominance"; toolIcon: DeskToolIcon { icon: "swords" }
//       freshness: SmFreshness { dataDate: page.dateRange }
//       headerActions: [ SmRefreshButton { pressAction: page.refresh } ]
//       side: [ DeskPaneSection { ... } ]
//       loading: page.loading; error: page.error; retry: page.refresh
//       rows: page.rows; keyRole: "symbol"; symbolRole: "symbol"; searchRoles: ["symbol"]
//       columnsFor: width => width >= 900 ? [stock, lead, vol] : [stock, lead]
//       countLabel: (shown, all) => shown + " stocks"; initialSort: "Lead"
//       inspectorBody: Component { Item { required property var row; property var selectAction } }
//   }
Item {
    id: frame
    objectName: "smToolPage"

    property string title
    property Item toolIcon: null
    property Item freshness: null
    property list<Item> headerActions
    property list<Item> side
    property bool loading: false
    // Present (not null, not empty) when the load failed; its text is not shown.
    property var error: null
    property var retry: null
    // A list model of the view's rows, in the view's order.
    property var rows: null
    // function (available table width) giving the DeskColumns for it.
    property var columnsFor: null
    property string keyRole: "symbol"
    property string symbolRole: "symbol"
    property var searchRoles: [symbolRole]
    // The live stock map, to match the company names of the rows' symbols too.
    property var companyNames: null
    property string searchHint: "Search"
    property var countLabel: (shown, all) => shown === all ? String(all) : shown + " of " + all
    property string initialSort: ""
    property real rowHeight: 44
    property Item summary: null
    property bool summaryShown: true
    property Item footer: null
    // function (row) giving the overline above the inspector body, or null.
    property var inspectorCaption: null
    // Component with `required property var row` and `property var selectAction`.
    property Component inspectorBody: null
    property string emptyText: "Nothing to show"

    readonly property bool hasError: error !== null && error !== undefined && String(error).length > 0
    readonly property bool ready: !loading && !hasError
    readonly property bool wide: width >= DeskTool.inspectorThreshold
    readonly property alias shownRows: shown
    readonly property alias query: shown.query
    readonly property var table: tableHolder.item
    // The scrolling list of the table, for views that load more near its end.
    readonly property var scrollList: tableHolder.item ? tableHolder.item.list : null
    readonly property real tableWidth: Math.max(0, panel.width - 2)

    // Interaction state.
    property string selectedKey: ""
    property int rowsRevision: 0

    function keyOf(row) {
        return row ? String(row[keyRole]) : ""
    }
    function symbolOf(row) {
        return row ? String(row[symbolRole]) : ""
    }

    // The row the inspector shows: the held key's (a shown one, else one the
    // search hides), else from 1180 px the first shown row.
    readonly property var selectedRow: {
        void rowsRevision
        void shown.count
        void shown.total
        if (!ready)
            return null
        if (selectedKey.length > 0) {
            const held = shown.rowOfKey(selectedKey)
            if (held)
                return held
        }
        // The first shown row in the view's order, whatever the table's sort.
        return wide && shown.count > 0 ? shown.rowAt(0) : null
    }
    readonly property string selectedRowKey: keyOf(selectedRow)

    function select(row) {
        selectedKey = keyOf(row)
    }

    function onRowTap(row) {
        const key = keyOf(row)
        if (taps.tap(key)) {
            quickLookDelay.stop()
            openStock(symbolOf(row))
            return
        }
        selectedKey = key
        if (!wide) {
            quickLookDelay.row = row
            quickLookDelay.restart()
        }
    }

    function openStock(symbol) {
        if (symbol.length > 0 && router.value)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }

    property var quickLookRow: null
    function openQuickLook(row) {
        quickLookRow = row
        DeskDialogs.showDeskSheetDialog(frame, quickLookBody, { maxWidth: 420, fixedHeight: true, heightFactor: 0.9 })
    }

    function clearSearch() {
        searchBox.text = ""
        shown.query = ""
    }

    AppRouterWatch { id: router }
    SmToolTaps { id: taps }

    SmToolRows {
        id: shown
        sourceModel: frame.rows
        keyRole: frame.keyRole
        symbolRole: frame.symbolRole
        searchRoles: frame.searchRoles
        companyNames: frame.companyNames
    }
    Connections {
        target: frame.rows
        ignoreUnknownSignals: true
        function onDataChanged() { ++frame.rowsRevision }
        function onModelReset() { ++frame.rowsRevision }
    }

    // Below 1180 px the quick look waits out a possible second click.
    Timer {
        id: quickLookDelay
        property var row: null
        interval: 350
        onTriggered: if (frame.visible && row) frame.openQuickLook(row)
    }

    Shortcut {
        sequences: ["Ctrl+F", "Meta+F"]
        enabled: frame.visible && frame.ready
        onActivated: searchBox.input.forceActiveFocus()
    }

    DeskToolLayout {
        id: layout
        anchors.fill: parent
        title: frame.title
        icon: frame.toolIcon
        trailing: frame.freshness
        actions: frame.headerActions
        side: frame.side
        body: bodyColumn
        inspector: frame.hasError ? null : inspectorPane
    }

    Item {
        id: bodyColumn
        objectName: "smToolBody"

        Item {
            id: summaryBox
            x: 16
            y: 14
            width: parent.width - 32
            visible: frame.summary !== null && frame.summaryShown && frame.ready
            height: visible ? Math.max(frame.summary.implicitHeight, frame.summary.height) + 14 : 0
            children: frame.summary ? [frame.summary] : []
            onChildrenChanged: if (frame.summary) frame.summary.width = Qt.binding(() => summaryBox.width)
        }

        DeskResultsHeader {
            id: resultsHeader
            objectName: "smToolHeader"
            x: 16
            anchors.top: summaryBox.bottom
            anchors.topMargin: summaryBox.visible ? 0 : 14
            width: parent.width - 32
            title: frame.loading ? "Loading" : frame.hasError ? "" : frame.countLabel(shown.count, shown.total)
            actions: [searchHolder]
        }

        Item {
            id: searchHolder
            implicitWidth: 200
            implicitHeight: 30
            opacity: frame.ready ? 1 : 0.45
            enabled: frame.ready
            Behavior on opacity { NumberAnimation { duration: 120 } }

            DeskSearchField {
                id: searchBox
                objectName: "smToolSearch"
                anchors.fill: parent
                fieldHeight: 30
                hint: frame.searchHint
                readOnly: !frame.ready
                changeAction: text => shown.query = text
                trailing: shown.query.length > 0 ? clearButton : null
                Accessible.role: Accessible.EditableText
                Accessible.name: frame.searchHint
            }
        }

        Component {
            id: clearButton
            DeskIconButton {
                objectName: "smToolSearchClear"
                icon: "x"
                tooltip: "Clear"
                boxSize: 20
                iconSize: 12
                pressAction: () => frame.clearSearch()
            }
        }

        SmTablePanel {
            id: panel
            objectName: "smToolPanel"
            x: 16
            anchors.top: resultsHeader.bottom
            anchors.bottom: footerBox.top
            anchors.bottomMargin: 16
            width: parent.width - 32

            Item {
                id: panelContent
                anchors.fill: parent
                anchors.margins: 1

                DeskSkeletonRows {
                    objectName: "smToolLoading"
                    visible: frame.loading
                    width: parent.width
                    count: visible ? 14 : 0
                    rowHeight: 44
                }

                DeskError {
                    objectName: "smToolError"
                    visible: !frame.loading && frame.hasError
                    anchors.centerIn: parent
                    retryAction: typeof frame.retry === "function" ? frame.retry : null
                }

                // A new initial sort (a column added or dropped before it)
                // starts the table's sort afresh.
                Loader {
                    id: tableHolder
                    readonly property var columns: typeof frame.columnsFor === "function" ? frame.columnsFor(frame.tableWidth) : []
                    readonly property int initialColumn: {
                        if (frame.initialSort.length === 0)
                            return -1
                        for (let i = 0; i < columns.length; ++i) {
                            if (columns[i].label === frame.initialSort)
                                return i
                        }
                        return -1
                    }
                    // Kept through reloads, hidden while loading or failed:
                    // its sort and scroll stay.
                    active: frame.rows !== null && frame.rows !== undefined
                    visible: frame.ready
                    sourceComponent: DeskTable {
                        id: table
                        objectName: "smToolTable"
                        width: panelContent.width
                        height: panelContent.height
                        model: shown
                        columns: tableHolder.columns
                        rowHeight: frame.rowHeight
                        horizontalPadding: 12
                        rowBackground: DeskPalette.surface
                        initialSortColumn: tableHolder.initialColumn
                        initialAscending: false
                        isSelected: row => frame.selectedRowKey.length > 0 && frame.keyOf(row) === frame.selectedRowKey
                        rowTap: row => frame.onRowTap(row)
                        // Restarted once its rows hold the new column: a restart
                        // on the column's own change would still sort by the old one.
                        Connections {
                            target: table.rows
                            function onInitialSortChanged() { table.restart() }
                        }
                        empty: Component {
                            DeskEmpty {
                                objectName: "smToolEmpty"
                                compact: true
                                icon: shown.trimmedQuery().length > 0 ? "search-x" : "inbox"
                                title: shown.trimmedQuery().length > 0 ? SmKit.noMatchText(shown.query) : frame.emptyText
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: footerBox
            objectName: "smToolFooter"
            x: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: visible ? 12 : 0
            width: parent.width - 32
            visible: frame.footer !== null
            height: visible ? Math.max(frame.footer.implicitHeight, frame.footer.height) : 0
            children: frame.footer ? [frame.footer] : []
            onChildrenChanged: if (frame.footer) frame.footer.width = Qt.binding(() => footerBox.width)
        }
    }

    Component {
        id: inspectorPane
        Item {
            objectName: "smToolInspector"

            SmInspectorHint {
                anchors.fill: parent
                visible: frame.loading || frame.selectedRow === null
                loading: frame.loading
            }

            // A fresh quick view whenever the symbol changes; another row of
            // the same stock keeps it.
            Repeater {
                model: !frame.loading && frame.selectedRow !== null ? [frame.symbolOf(frame.selectedRow)] : []
                delegate: SmRowInspector {
                    required property string modelData
                    width: parent ? parent.width : 0
                    height: parent ? parent.height : 0
                    host: frame
                    symbol: modelData
                    row: frame.selectedRow
                    selectAction: next => frame.select(next)
                }
            }
        }
    }

    Component {
        id: quickLookBody
        SmRowInspector {
            id: quickLook
            property var dialog
            objectName: "smToolQuickLook"
            implicitWidth: 420
            host: frame
            symbol: frame.symbolOf(frame.quickLookRow)
            row: frame.quickLookRow
            selectAction: next => {
                if (dialog)
                    dialog.closeWith(undefined)
                frame.select(next)
                frame.openQuickLook(next)
            }
            closeAction: () => {
                if (dialog)
                    dialog.closeWith(undefined)
            }
        }
    }
}
