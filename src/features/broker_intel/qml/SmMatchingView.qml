import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.BrokerIntel
import Tessaron.SmartMoney

// The desktop body of the matching buy/sell page on the smart-money frame:
// size band and sector in the side pane, each pair's buyer and seller with
// the units and value, the selected stock in the inspector.
SmToolPage {
    id: view
    objectName: "smMatchingView"

    property var pairs: null
    rows: pairs
    property int band: 3
    property var sector: null
    property var bandAction: null
    property var sectorAction: null
    property var refreshAction: null
    property var openAction: null

    title: "Matching Buy/Sell"
    toolIcon: DeskToolIcon { icon: "scale" }
    headerActions: [
        SmRefreshButton { objectName: "smMatchingRefresh"; pressAction: view.refreshAction }
    ]
    retry: refreshAction
    keyRole: "key"
    symbolRole: "symbol"
    searchRoles: ["symbol", "buyBrokerId", "buyBrokerName", "sellBrokerId", "sellBrokerName"]
    searchHint: "Stock or broker"
    countLabel: (shown, all) => (shown === all ? "" : shown + " of ") + all + " pairs"
    initialSort: "Units"
    emptyText: "No matching pairs at this threshold."
    // The average price as the width allows.
    columnsFor: w => {
        const all = []
        for (let i = 0; i < matchingColumns.length; ++i) {
            if (i < 5 || w >= 640)
                all.push(matchingColumns[i])
        }
        return all
    }
    side: [
        DeskPaneSection {
            title: "Size"
            DeskOptionList {
                objectName: "smMatchingBands"
                options: [{ value: 0, label: "Small", caption: "4K–11K" }, { value: 1, label: "Mid", caption: "11K–25K" },
                    { value: 2, label: "High", caption: "25K+" }, { value: 3, label: "All", caption: "Any size" }]
                selected: view.band
                changeAction: v => { if (view.bandAction) view.bandAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sector"
            SmSectorList {
                objectName: "smMatchingSectors"
                selected: view.sector
                selectAction: v => { if (view.sectorAction) view.sectorAction(v) }
            }
        }
    ]
    readonly property list<DeskColumn> matchingColumns: [
        DeskColumn {
            label: "Stock"; width: 96; role: "symbol"; sortRole: "symbol"
            cell: Component { DeskCellText { required property var row; verticalAlignment: Text.AlignVCenter; textFormat: Text.PlainText; text: row.symbol; style: DeskText.label } }
        },
        DeskColumn {
            label: "Buyer"; flex: 2; role: "buyBrokerName"; sortRole: "buyBrokerName"
            cell: Component { DeskCellText { labelName: "smMatchingBuyer"; required property var row; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; textFormat: Text.PlainText; text: row.buyBrokerId + " · " + SmKit.brokerLabel(row.buyBrokerId, row.buyBrokerName); style: DeskText.body.color(DeskPalette.gain) } }
        },
        DeskColumn {
            label: "Seller"; flex: 2; role: "sellBrokerName"; sortRole: "sellBrokerName"
            cell: Component { DeskCellText { required property var row; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; textFormat: Text.PlainText; text: row.sellBrokerId + " · " + SmKit.brokerLabel(row.sellBrokerId, row.sellBrokerName); style: DeskText.body.color(DeskPalette.loss) } }
        },
        DeskColumn {
            label: "Units"; width: 90; numeric: true; role: "matchedUnits"; sortRole: "matchedUnits"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: BIFmt.qty(row.matchedUnits); style: DeskText.number } }
        },
        DeskColumn {
            label: "Value"; width: 110; numeric: true; role: "valueRs"; sortRole: "valueRs"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: BrokerIntelWords.rupees(row.valueRs); style: DeskText.number } }
        },
        DeskColumn {
            label: "Avg price"; width: 90; numeric: true; role: "avgPrice"; sortRole: "avgPrice"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.avgPrice === null ? "—" : Number(row.avgPrice).toFixed(2); style: DeskText.number } }
        }
    ]
}
