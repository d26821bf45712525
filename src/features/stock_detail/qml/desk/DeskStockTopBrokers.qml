import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.Market
import Tessaron.StockDetail

// The brokers tab's top view: a header with the period's day and the list
// switch, then one list or buy and sell side by side.
Item {
    id: pane
    objectName: "deskStockTopBrokers"

    property string symbol
    property var analysis: null
    property int revision: 0
    property var flows: [BrokerFlows.Buy, BrokerFlows.Sell]
    property bool wide: true
    property bool netMode: false
    property int flow: BrokerFlows.Buy
    // {flow, rank, entry}, or an empty map.
    property var selection: ({})
    property var netModeAction: null
    property var flowAction: null
    property var retryAction: null
    // function (flow, rank, entry)
    property var rowAction: null

    // A new notifier's first load shows no loading flag: until it has data,
    // an error or a time, it counts as loading.
    readonly property bool loading: {
        void revision
        return analysis === null || analysis.loading
            || (analysis.isEmpty && analysis.error === "" && isNaN(analysis.lastUpdated.getTime()))
    }
    readonly property bool hasData: { void revision; return analysis !== null && !analysis.isEmpty }
    readonly property bool failed: { void revision; return analysis !== null && !analysis.loading && analysis.error !== "" }
    readonly property var lastUpdated: { void revision; return analysis ? analysis.lastUpdated : null }

    Component {
        id: wideSwitch
        DeskSegmented {
            objectName: "deskTopBrokersSwitch"
            dense: true
            values: [false, true]
            selected: pane.netMode
            labelOf: value => value ? "Net" : "Buy and sell"
            changeAction: value => pane.netModeAction(value)
        }
    }
    Component {
        id: narrowSwitch
        DeskSegmented {
            objectName: "deskTopBrokersSwitch"
            dense: true
            values: [BrokerFlows.Buy, BrokerFlows.Sell, BrokerFlows.Holding]
            selected: pane.flow
            labelOf: value => value === BrokerFlows.Buy ? "Buy" : value === BrokerFlows.Sell ? "Sell" : "Net"
            changeAction: value => pane.flowAction(value)
        }
    }

    DeskResultsHeader {
        id: header
        objectName: "deskTopBrokersHeader"
        width: parent.width
        title: "Top brokers"
        actions: [
            DeskInlineSpinner { visible: pane.loading && pane.hasData },
            DeskFreshness {
                objectName: "deskTopBrokersFreshness"
                visible: pane.lastUpdated !== null && !isNaN(pane.lastUpdated.getTime())
                live: false
                asOf: visible ? DeskFormat.day(pane.lastUpdated) : ""
            },
            Loader { sourceComponent: pane.wide ? wideSwitch : narrowSwitch }
        ]
    }

    Row {
        y: header.height
        width: parent.width
        height: parent.height - y
        spacing: 16
        Repeater {
            model: pane.flows
            Loader {
                id: slot
                required property int modelData
                width: (pane.width - (pane.flows.length - 1) * 16) / pane.flows.length
                height: parent.height
                sourceComponent: pane.failed ? failure : list
                Component {
                    id: failure
                    DeskTradesFrame { DeskError { anchors.centerIn: parent; retryAction: pane.retryAction } }
                }
                Component {
                    id: list
                    DeskStockBrokerTable {
                        id: table
                        objectName: "deskBrokerList" + slot.modelData
                        analysis: pane.analysis
                        flow: slot.modelData
                        symbol: pane.symbol
                        lastUpdated: pane.lastUpdated
                        periodLabel: { void pane.revision; return pane.analysis ? AccDistTimeframes.label(pane.analysis.timeframe) : "" }
                        firstLoad: pane.loading && !pane.hasData
                        refreshing: pane.loading && pane.hasData
                        selectedId: pane.selection.entry && pane.selection.flow === slot.modelData
                                    ? pane.selection.entry.sector : ""
                        rowAction: rank => pane.rowAction(slot.modelData, rank, table.list.entryAt(rank))
                    }
                }
            }
        }
    }
}
