import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerAccumulation

// One table of the accumulation screen: its state fetches while it is the
// active tab; the owner gives a fresh tab for every change of filters.
AccDistStateView {
    id: tab

    property alias side: state.side
    property alias timeframe: state.timeframe
    property alias isActive: state.isActive
    property alias symbol: state.symbol
    property alias date: state.date
    property alias sector: state.sector
    readonly property alias tabState: state

    signal symbolTapped(string symbol)
    signal selectionClick()

    readonly property var widths: [60, 75, 80, 70, 80, 75, 80, 75, 80, 160]
    readonly property var alignments: ["center", "right", "right", "right", "right", "right", "right", "right", "right",
        "left"]
    readonly property var looks: ["primary medium", (state.side === 1 ? "loss" : "gain") + " medium",
        (state.side === 1 ? "loss" : "gain") + " medium", "primary bold", "primary medium", "secondary bold",
        "secondary bold", "secondary bold", "secondary bold", "primary medium"]

    AccDistTabState { id: state }

    notifier: state
    emptyText: state.emptyText
    emptyHint: state.emptyHint
    retryAction: () => state.retry()
    table: AccDistTable {
        headers: state.headers
        widths: tab.widths
        looks: tab.looks
        alignments: tab.alignments
        model: state.rows
        sortColumn: state.sortColumn
        sortAscending: state.sortAscending
        showsMoreRow: state.showsMoreRow
        onHeaderTapped: column => {
            tab.selectionClick()
            state.tapHeader(column)
        }
        onSymbolTapped: symbol => tab.symbolTapped(symbol)
        onNearEnd: remaining => state.scrolledNearEnd(remaining)
        onPulled: state.retry()
    }
}
