import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.SmartMoney

// The desktop body of the sector-wise page on the flow tool: side, period
// and sector in the side pane over the chosen side's brokers, by money. A
// failed load shows the frame's error state with "Retry".
SmFlowTool {
    id: view
    objectName: "smSectorwiseView"

    property int accumulatorCount: 0
    property int distributorCount: 0
    property bool accumulation: true
    property var sideAction: null
    // AccDistTimeframe value.
    property int timeframe: 0
    property var timeframeAction: null
    property string sectorSlug: ""
    property var sectorAction: null
    property var refreshAction: null
    property string dateRange: ""

    buySide: accumulation
    title: "Sector-Wise A/D"
    icon: "layout-grid"
    freshness: SmFreshness { dataDate: view.dateRange }
    headerActions: [
        SmRefreshButton { objectName: "sectorwiseRefresh"; pressAction: view.refreshAction }
    ]
    retry: refreshAction
    byAmount: true
    emptyText: accumulation ? "0 brokers buying" : "0 brokers selling"

    side: [
        DeskPaneSection {
            title: "Show"
            DeskOptionList {
                objectName: "sectorwiseSides"
                width: parent.width
                options: [{value: 1, label: "Accumulation", color: DeskPalette.gain, count: view.loading ? undefined : view.accumulatorCount},
                          {value: 0, label: "Distribution", color: DeskPalette.loss, count: view.loading ? undefined : view.distributorCount}]
                selected: view.accumulation ? 1 : 0
                changeAction: v => { if (view.sideAction) view.sideAction(v === 1) }
            }
        },
        DeskPaneSection {
            title: "Period"
            DeskOptionList {
                objectName: "sectorwisePeriods"
                width: parent.width
                dense: true
                options: SmKit.periodOptions(SmKit.allPeriods()).map((o, i) => ({value: i, label: o.label}))
                selected: view.timeframe
                changeAction: v => { if (view.timeframeAction) view.timeframeAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sector"
            SmSectorList {
                objectName: "sectorwiseSectors"
                width: parent.width
                selected: view.sectorSlug === "" ? null : view.sectorSlug
                selectAction: slug => { if (view.sectorAction) view.sectorAction(slug === null ? "" : slug) }
            }
        }
    ]
}
