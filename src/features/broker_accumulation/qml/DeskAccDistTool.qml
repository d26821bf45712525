import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.BrokerAccumulation

// The desktop body of the accumulation screen: the owner's filter pane beside
// the chosen side's table. The table fetches after its first frame by the tab
// views' rules (a day first, then a stock, then the side), and is given anew
// for every change of filters.
DeskToolLayout {
    id: tool
    objectName: "deskAccDistTool"

    property bool distribution: false
    // AccDistTimeframe number.
    property int timeframe: 0
    property string symbol: ""
    // Gregorian "yyyy-MM-dd", or empty for the latest data.
    property string date: ""
    property string sector: ""
    property alias filterPane: tool.side
    property string dateRange: ""
    // Given a broker id.
    property var brokerAction: null

    signal symbolTapped(string symbol)
    signal selectionClick()

    readonly property string identity: (distribution ? "dist_" : "acc_")
        + [timeframe, symbol || "null", date || "null", sector || "null"].join("_")

    function openBroker(brokerId) {
        if (typeof brokerAction === "function" && brokerId !== "")
            brokerAction(brokerId)
    }

    title: "Accumulation/Distribution"
    icon: DeskToolIcon { icon: "arrow-left-right" }
    trailing: DeskFreshness { asOf: BIFmt.dataDateRange(tool.dateRange) }
    body: Item {
        Loader {
            objectName: "deskAccDistTable"
            anchors.fill: parent
            property string key: tool.identity
            onKeyChanged: { active = false; active = true }
            sourceComponent: AccDistTab {
                side: tool.distribution ? 1 : 0
                isActive: true
                timeframe: tool.timeframe
                symbol: tool.symbol
                date: tool.date
                sector: tool.sector
                onSymbolTapped: symbol => tool.symbolTapped(symbol)
                onSelectionClick: tool.selectionClick()
            }
        }
    }
}
