import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.BrokerIntel

// The desktop body of the matching buy/sell page: size band and sector in
// the side pane, each pair's buyer and seller with the units and value.
DeskToolLayout {
    id: view
    objectName: "smMatchingView"

    property bool loading: false
    property string error: ""
    property var pairs: null
    property int band: 3
    property var sector: null
    property var bandAction: null
    property var sectorAction: null
    property var refreshAction: null
    property var openAction: null

    readonly property var sectorOptions: {
        const list = sectors.value ? sectors.value.sectors : null
        const result = [{ value: "", label: "All sectors" }]
        if (list) {
            for (let i = 0; i < list.count; ++i) {
                const s = list.get(i)
                result.push({ value: s.slug, label: s.displayName })
            }
        }
        return result
    }

    function broker(id, name) {
        return name !== "" ? id + " · " + name : id
    }

    BrokerSectorsWatch { id: sectors }

    title: "Matching Buy/Sell"
    icon: DeskToolIcon { icon: "scale" }
    actions: [
        DeskButton { objectName: "smMatchingRefresh"; label: "Refresh"; icon: "refresh-cw"; compact: true; pressAction: view.refreshAction }
    ]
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
            DeskOptionList {
                objectName: "smMatchingSectors"
                dense: true
                options: view.sectorOptions
                selected: view.sector === null ? "" : view.sector
                changeAction: v => { if (view.sectorAction) view.sectorAction(v === "" ? null : v) }
            }
        }
    ]
    body: Item {
        DeskSkeletonRows { visible: view.loading; width: parent.width; count: 8 }
        DeskEmpty {
            objectName: "smMatchingError"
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
            visible: !view.loading && view.error === "" && view.pairs !== null && view.pairs.count === 0
            icon: "inbox"
            title: "No matching pairs at this threshold."
        }
        DeskTable {
            objectName: "smMatchingTable"
            anchors.fill: parent
            visible: !view.loading && view.error === "" && view.pairs !== null && view.pairs.count > 0
            model: view.pairs
            rowHeight: 40
            initialSortColumn: 3
            initialAscending: false
            rowTap: row => { if (view.openAction) view.openAction(row.symbol) }
            columns: [
                DeskColumn {
                    label: "Stock"; width: 96; role: "symbol"; sortRole: "symbol"
                    cell: Component { DeskCellText { required property var row; verticalAlignment: Text.AlignVCenter; textFormat: Text.PlainText; text: row.symbol; style: DeskText.label } }
                },
                DeskColumn {
                    label: "Buyer"; flex: 2; role: "buyBrokerName"
                    cell: Component { DeskCellText { labelName: "smMatchingBuyer"; required property var row; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; textFormat: Text.PlainText; text: view.broker(row.buyBrokerId, row.buyBrokerName); style: DeskText.body.color(DeskPalette.gain) } }
                },
                DeskColumn {
                    label: "Seller"; flex: 2; role: "sellBrokerName"
                    cell: Component { DeskCellText { required property var row; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; textFormat: Text.PlainText; text: view.broker(row.sellBrokerId, row.sellBrokerName); style: DeskText.body.color(DeskPalette.loss) } }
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
                    label: "Avg price"; width: 90; numeric: true; role: "avgPrice"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.avgPrice === null ? "—" : Number(row.avgPrice).toFixed(2); style: DeskText.number } }
                }
            ]
        }
    }
}
