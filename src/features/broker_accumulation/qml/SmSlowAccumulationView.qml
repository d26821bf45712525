import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.BrokerAccumulation

// The desktop body of "/slow-accumulation": period, kept-shares band and
// sector in the side pane over the given rows. It shows its inputs and every
// change goes back through their actions; only the sort is its own.
DeskToolLayout {
    id: view
    objectName: "smSlowAccumulationView"

    property bool loading: false
    property string error: ""
    property var refreshAction: null
    // AccDistEntry values, unsorted.
    property var rows: []
    // AccDistTimeframe value (0 one day, 2 one week, 3 one month).
    property int timeframe: 0
    property var timeframeAction: null
    // [{band, label}], the option without band first.
    property var bandOptions: []
    property int bandIndex: 0
    property var bandAction: null
    // MarketIndexModel-like {id, index} of the sector sub-indices.
    property var sectors: []
    property int sectorId: 0
    property var sectorAction: null
    property bool hasMore: false
    property bool loadingMore: false
    property var loadMoreAction: null
    property string dateRange: ""

    signal symbolTapped(string symbol)

    readonly property var widths: [70, 75, 80, 70, 80, 75, 80, 75, 80]
    readonly property var looks: ["primary bold", "gain medium", "gain medium", "primary bold", "primary medium",
        "secondary bold", "secondary bold", "secondary bold", "secondary bold"]
    readonly property var alignments: ["left", "right", "right", "right", "right", "right", "right", "right", "right"]

    function run(action, value) {
        if (typeof action === "function")
            action(value)
    }

    AccDistDeskRows { id: table; entries: view.rows || [] }
    // The body's state view reads a notifier's shape.
    QtObject {
        id: status
        readonly property string error: view.error
        readonly property bool ready: !view.loading && view.error === ""
        readonly property bool isEmpty: table.count === 0
    }

    title: "Slow Accumulation"
    icon: DeskToolIcon { icon: "trending-up" }
    trailing: DeskFreshness { asOf: BIFmt.dataDateRange(view.dateRange) }
    actions: [
        DeskButton { objectName: "smSlowRefresh"; label: "Refresh"; icon: "refresh-cw"; pressAction: () => view.run(view.refreshAction) }
    ]
    side: [
        DeskPaneSection {
            title: "Period"
            DeskOptionList {
                objectName: "smSlowPeriods"
                width: parent.width
                options: [{value: 0, label: "1 day"}, {value: 2, label: "1 week"}, {value: 3, label: "1 month"}]
                selected: view.timeframe
                changeAction: v => view.run(view.timeframeAction, v)
            }
        },
        DeskPaneSection {
            title: "Shares kept"
            DeskOptionList {
                objectName: "smSlowBands"
                width: parent.width
                options: view.bandOptions.map((option, i) => ({
                    value: i, label: option.band ? option.label.replace(" \u2013 ", " to ") : "Any amount"}))
                selected: view.bandIndex
                changeAction: i => view.run(view.bandAction, i)
            }
        },
        DeskPaneSection {
            title: "Sector"
            DeskOptionList {
                objectName: "smSlowSectors"
                width: parent.width
                options: [{value: 0, label: "All sectors"}].concat(view.sectors.map(s => ({value: s.id, label: s.index})))
                selected: view.sectorId
                changeAction: id => view.run(view.sectorAction, id)
            }
        }
    ]
    body: AccDistStateView {
        notifier: status
        retryAction: () => view.run(view.refreshAction)
        table: AccDistTable {
            headers: table.headers
            widths: view.widths
            looks: view.looks
            alignments: view.alignments
            model: table.rows
            sortColumn: table.sortColumn
            sortAscending: table.sortAscending
            showsMoreRow: table.count > 0 && (view.loadingMore || view.hasMore)
            onHeaderTapped: column => table.tapHeader(column)
            onSymbolTapped: symbol => view.symbolTapped(symbol)
            onNearEnd: remaining => {
                if (remaining <= 200 && !view.loadingMore && view.hasMore)
                    view.run(view.loadMoreAction)
            }
            onPulled: view.run(view.refreshAction)
        }
    }
}
