import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerIntel
import Tessaron.SmartMoney

// The desktop body of the aggressive-holdings page on the smart-money frame:
// sort and threshold in the side pane, the stocks with their valuation
// figures in the table, the selected stock in the inspector.
SmToolPage {
    id: view
    objectName: "smHoldingsView"

    property int threshold: 0
    property int sort: 0
    property var thresholdAction: null
    property var sortAction: null
    property var refreshAction: null
    property var openAction: null

    function figure(value, digits) {
        return value === null || value === undefined ? "—" : Number(value).toFixed(digits)
    }

    title: "Aggressive Holdings"
    toolIcon: DeskToolIcon { icon: "boxes" }
    headerActions: [
        SmRefreshButton { objectName: "smHoldingsRefresh"; pressAction: view.refreshAction }
    ]
    retry: refreshAction
    keyRole: "symbol"
    symbolRole: "symbol"
    searchRoles: ["symbol"]
    searchHint: "Stock"
    countLabel: (shown, all) => (shown === all ? "" : shown + " of ") + all + " stocks"
    emptyText: "No stocks meet this threshold."
    // Stock, units kept, PBV and EPS always; float, LTP and market cap as the width allows.
    columnsFor: w => {
        const all = []
        const limits = [0, 0, 0, 0, 620, 720, 840]
        for (let i = 0; i < holdingColumns.length; ++i) {
            if (w >= limits[i])
                all.push(holdingColumns[i])
        }
        return all
    }
    side: [
        DeskPaneSection {
            title: "Order"
            DeskOptionList {
                objectName: "smHoldingsSorts"
                options: [{ value: 0, label: "Accumulated units" }, { value: 1, label: "Lowest PBV" },
                    { value: 2, label: "Highest EPS" }, { value: 3, label: "Floated shares" }]
                selected: view.sort
                changeAction: v => { if (view.sortAction) view.sortAction(v) }
            }
        },
        DeskPaneSection {
            title: "Units kept"
            DeskOptionList {
                objectName: "smHoldingsThresholds"
                options: [{ value: 0, label: "5 lakh and more" }, { value: 1, label: "7 lakh and more" },
                    { value: 2, label: "10 lakh and more" }]
                selected: view.threshold
                changeAction: v => { if (view.thresholdAction) view.thresholdAction(v) }
            }
        }
    ]
    readonly property list<DeskColumn> holdingColumns: [
        DeskColumn {
            label: "Stock"; width: 110; role: "symbol"; sortRole: "symbol"
            cell: Component { DeskCellText { required property var row; verticalAlignment: Text.AlignVCenter; textFormat: Text.PlainText; text: row.symbol; style: DeskText.label } }
        },
        DeskColumn {
            label: "Units kept"; flex: 2; numeric: true; role: "accUnits"; sortRole: "accUnits"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: BIFmt.qty(row.accUnits); style: DeskText.number.color(DeskPalette.gain) } }
        },
        DeskColumn {
            label: "PBV"; width: 80; numeric: true; role: "pbv"; sortRole: "pbv"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: view.figure(row.pbv, 2); style: DeskText.number } }
        },
        DeskColumn {
            label: "EPS"; width: 80; numeric: true; role: "eps"; sortRole: "eps"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: view.figure(row.eps, 2); style: DeskText.number } }
        },
        DeskColumn {
            label: "Float"; width: 90; numeric: true; role: "floatedShares"; sortRole: "floatedShares"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.floatedShares === null ? "—" : BIFmt.qty(Math.trunc(row.floatedShares)); style: DeskText.number } }
        },
        DeskColumn {
            label: "LTP"; width: 90; numeric: true; role: "ltp"; sortRole: "ltp"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: view.figure(row.ltp, 2); style: DeskText.number } }
        },
        DeskColumn {
            label: "Market cap"; width: 110; numeric: true; role: "marketCap"; sortRole: "marketCap"
            cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.marketCap === null ? "—" : "Rs " + BIFmt.qty(Math.trunc(row.marketCap)); style: DeskText.number } }
        }
    ]
}
