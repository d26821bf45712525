import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.SmartMoney

// The desktop body of "/slow-accumulation" on the flow tool: period,
// kept-shares band and sector in the side pane over the page's accumulating
// rows, loaded page by page. Every change goes back through the inputs.
SmFlowTool {
    id: view
    objectName: "smSlowAccumulationView"

    property var refreshAction: null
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
    property var loadMoreAction: null
    property string dateRange: ""

    signal symbolTapped(string symbol)

    function run(action, value) {
        if (typeof action === "function")
            action(value)
    }

    buySide: true
    title: "Slow Accumulation"
    icon: "hourglass"
    freshness: SmFreshness { dataDate: view.dateRange }
    headerActions: [
        SmRefreshButton { objectName: "smSlowRefresh"; pressAction: () => view.run(view.refreshAction) }
    ]
    retry: () => view.run(view.refreshAction)
    byAmount: false
    loadMore: typeof loadMoreAction === "function" ? loadMoreAction : null
    emptyText: "0 brokers buying"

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
                    value: i, label: option.band ? option.label.replace(/\s*\u2013\s*/g, " to ") : "Any amount"}))
                selected: view.bandIndex
                changeAction: i => view.run(view.bandAction, i)
            }
        },
        DeskPaneSection {
            title: "Sector"
            DeskOptionList {
                objectName: "smSlowSectors"
                width: parent.width
                dense: true
                options: [{value: 0, label: "All sectors"}].concat(view.sectors.map(s => ({value: s.id, label: DeskFormat.deskSectorName(s.index)})))
                selected: view.sectorId
                changeAction: id => view.run(view.sectorAction, id)
            }
        }
    ]
}
