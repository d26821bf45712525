import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.BrokerHeatmap

// The desktop body of the broker heatmap: the period and the sectors in the
// side pane, the chosen sector's figures (or every sector's) in the body.
// Everything it shows and every change goes through its inputs.
DeskToolLayout {
    id: view
    objectName: "smHeatmapView"

    property bool loading: false
    property int timeframe: 0
    property var timeframeAction: null
    property var sectors: null // a model of SectorBrokerAggregation
    property int selectedSectorId: 0
    property var selectedSector: undefined
    property var selectAction: null // id => void; 0 the overview
    property string dateRange: ""
    property var refreshAction: null
    property var shortName: name => name

    readonly property int count: sectors ? sectors.count : 0
    readonly property var sectorOptions: {
        void count
        const result = [{value: 0, label: "All sectors"}]
        for (let i = 0; sectors && i < sectors.count; ++i) {
            const s = sectors.get(i)
            result.push({value: s.sectorId, label: view.shortName(s.sectorName)})
        }
        return result
    }

    title: "Broker Heatmap"
    icon: DeskToolIcon { icon: "layout-grid" }
    trailing: AppText { objectName: "heatmapDeskRange"; textFormat: Text.PlainText; text: view.dateRange; style: DeskText.caption }
    actions: [
        DeskButton { objectName: "heatmapDeskRefresh"; label: "Refresh"; icon: "refresh-cw"; compact: true; pressAction: view.refreshAction }
    ]
    side: [
        DeskPaneSection {
            title: "Timeframe"
            DeskOptionList {
                width: parent.width
                options: AccDistTimeframes.options().map(o => ({value: o.value, label: o.label.toLowerCase()}))
                selected: view.timeframe
                changeAction: v => { if (v !== view.timeframe && view.timeframeAction) view.timeframeAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sector"
            DeskOptionList {
                objectName: "heatmapDeskSectors"
                width: parent.width
                dense: true
                options: view.sectorOptions
                selected: view.selectedSector === undefined ? 0 : view.selectedSectorId
                changeAction: v => { if (view.selectAction) view.selectAction(v) }
            }
        }
    ]
    body: Item {
        DeskSkeletonRows { visible: view.loading; width: parent.width; count: 8 }
        DeskEmpty {
            objectName: "heatmapDeskEmpty"
            anchors.centerIn: parent
            visible: !view.loading && view.count === 0
            icon: "layout-grid"
            title: "No sector data available"
        }
        DeskTable {
            objectName: "heatmapDeskTable"
            anchors.fill: parent
            visible: !view.loading && view.count > 0
            model: view.sectors
            rowHeight: 40
            rowTap: row => { if (view.selectAction) view.selectAction(row.sectorId) }
            columns: [
                DeskColumn {
                    label: "Sector"; flex: 3; role: "sectorName"; sortRole: "sectorName"
                    cell: Component { DeskCellText { required property var row; text: row.sectorName; style: DeskText.label } }
                },
                DeskColumn {
                    label: "Turnover"; width: 110; numeric: true; role: "turnover"; sortRole: "turnover"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: "Rs " + HeatmapKit.formatAmount(row.turnover); style: DeskText.number } }
                },
                DeskColumn {
                    label: "Net"; width: 110; numeric: true; role: "netAmount"; sortRole: "netAmount"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: (row.isNetBuyer ? "+" : "-") + HeatmapKit.formatAmount(Math.abs(row.netAmount)); style: DeskText.number.color(row.isNetBuyer ? DeskPalette.gain : DeskPalette.loss) } }
                },
                DeskColumn {
                    label: "Acc / Dist"; width: 100; numeric: true; role: "accumulatorCount"; sortRole: "accumulatorCount"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: row.accumulatorCount + " / " + row.distributorCount; style: DeskText.number } }
                },
                DeskColumn {
                    label: "Brokers"; width: 80; numeric: true; role: "brokerCount"; sortRole: "brokerCount"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: String(row.brokerCount); style: DeskText.number } }
                }
            ]
        }
    }
}
