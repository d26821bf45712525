import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerIntel

// The desktop body of the aggressive-holdings page: sort and threshold in
// the side pane, the stocks with their valuation figures in the table.
DeskToolLayout {
    id: view
    objectName: "smHoldingsView"

    property bool loading: false
    property string error: ""
    property var rows: null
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
    icon: DeskToolIcon { icon: "boxes" }
    actions: [
        DeskButton { objectName: "smHoldingsRefresh"; label: "Refresh"; icon: "refresh-cw"; compact: true; pressAction: view.refreshAction }
    ]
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
    body: Item {
        DeskSkeletonRows { visible: view.loading; width: parent.width; count: 8 }
        DeskEmpty {
            objectName: "smHoldingsError"
            anchors.centerIn: parent
            visible: !view.loading && view.error !== ""
            icon: "alert-circle"
            title: "Failed to load"
            message: view.error
            actionLabel: "Retry"
            action: view.refreshAction
        }
        DeskEmpty {
            anchors.centerIn: parent
            visible: !view.loading && view.error === "" && view.rows !== null && view.rows.count === 0
            icon: "inbox"
            title: "No stocks meet this threshold."
        }
        DeskTable {
            objectName: "smHoldingsTable"
            anchors.fill: parent
            visible: !view.loading && view.error === "" && view.rows !== null && view.rows.count > 0
            model: view.rows
            rowHeight: 40
            rowTap: row => { if (view.openAction) view.openAction(row.symbol) }
            columns: [
                DeskColumn {
                    label: "Stock"; width: 110; role: "symbol"
                    cell: Component { DeskCellText { required property var row; verticalAlignment: Text.AlignVCenter; textFormat: Text.PlainText; text: row.symbol; style: DeskText.label } }
                },
                DeskColumn {
                    label: "Units kept"; flex: 2; numeric: true; role: "accUnits"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: BIFmt.qty(row.accUnits); style: DeskText.number.color(DeskPalette.gain) } }
                },
                DeskColumn {
                    label: "PBV"; width: 80; numeric: true; role: "pbv"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: view.figure(row.pbv, 2); style: DeskText.number } }
                },
                DeskColumn {
                    label: "EPS"; width: 80; numeric: true; role: "eps"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: view.figure(row.eps, 2); style: DeskText.number } }
                },
                DeskColumn {
                    label: "Float"; width: 90; numeric: true; role: "floatedShares"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.floatedShares === null ? "—" : BIFmt.qty(Math.trunc(row.floatedShares)); style: DeskText.number } }
                },
                DeskColumn {
                    label: "LTP"; width: 90; numeric: true; role: "ltp"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: view.figure(row.ltp, 2); style: DeskText.number } }
                },
                DeskColumn {
                    label: "Market cap"; width: 110; numeric: true; role: "marketCap"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.marketCap === null ? "—" : "Rs " + BIFmt.qty(Math.trunc(row.marketCap)); style: DeskText.number } }
                }
            ]
        }
    }
}
