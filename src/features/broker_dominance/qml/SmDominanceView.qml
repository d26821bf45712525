import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.BrokerIntel
import Tessaron.BrokerDominance

// The desktop body of the broker dominance page: the five filters in the
// side pane, the stocks in the table and, beside it, the selected row's
// breakdown.
DeskToolLayout {
    id: view
    objectName: "smDominanceView"

    property bool loading: false
    property string error: ""
    property string dateRange: ""
    property var rows: null
    property string timeframe: "1D"
    property var timeframeAction: null
    property var sector: null
    property var sectorAction: null
    property int group: 0
    property var groupAction: null
    // -1 both sides, 0 buyers, 1 sellers.
    property int dominanceSide: -1
    property var sideAction: null
    property int ratio: 1
    property var ratioAction: null
    property var refreshAction: null
    // symbol -> the breakdown's words ({} when it is not shown)
    property var breakdownOf: null

    property string selected: ""
    readonly property var words: {
        if (selected === "" || !breakdownOf || loading)
            return ({})
        return breakdownOf(selected)
    }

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

    BrokerSectorsWatch { id: sectors }

    title: "Broker Dominance"
    icon: DeskToolIcon { icon: "swords" }
    trailing: AppText {
        objectName: "smDominanceDate"
        visible: text !== ""
        text: BIFmt.dataDateRange(view.dateRange === "" ? null : view.dateRange)
        textFormat: Text.PlainText
        style: DeskText.caption
    }
    actions: [
        DeskButton { objectName: "smDominanceRefresh"; label: "Refresh"; icon: "refresh-cw"; compact: true; pressAction: view.refreshAction }
    ]
    side: [
        DeskPaneSection {
            title: "Period"
            DeskOptionList {
                objectName: "smDominancePeriods"
                options: [{ value: "1D", label: "1 day" }, { value: "3D", label: "3 days" },
                    { value: "1W", label: "1 week" }, { value: "1M", label: "1 month" }]
                selected: view.timeframe
                changeAction: v => { if (view.timeframeAction) view.timeframeAction(v) }
            }
        },
        DeskPaneSection {
            title: "Group"
            DeskOptionList {
                objectName: "smDominanceGroups"
                options: [{ value: 0, label: "Top 5" }, { value: 1, label: "Top 10" }]
                selected: view.group
                changeAction: v => { if (view.groupAction) view.groupAction(v) }
            }
        },
        DeskPaneSection {
            title: "Side"
            DeskOptionList {
                objectName: "smDominanceSides"
                options: [{ value: -1, label: "All" }, { value: 0, label: "Buyers" }, { value: 1, label: "Sellers" }]
                selected: view.dominanceSide
                changeAction: v => { if (view.sideAction) view.sideAction(v) }
            }
        },
        DeskPaneSection {
            title: "Minimum ratio"
            DeskOptionList {
                objectName: "smDominanceRatios"
                options: [{ value: 0, label: "1.5×" }, { value: 1, label: "2×" }, { value: 2, label: "3×" },
                    { value: 3, label: "4×" }, { value: 4, label: "5×" }]
                selected: view.ratio
                changeAction: v => { if (view.ratioAction) view.ratioAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sector"
            DeskOptionList {
                objectName: "smDominanceSectors"
                dense: true
                options: view.sectorOptions
                selected: view.sector === null ? "" : view.sector
                changeAction: v => { if (view.sectorAction) view.sectorAction(v === "" ? null : v) }
            }
        }
    ]
    body: Item {
        readonly property bool showsWhy: view.words.symbol !== undefined && width > 720
        DeskSkeletonRows { visible: view.loading; width: parent.width; count: 8 }
        DeskEmpty {
            objectName: "smDominanceError"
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
            title: "No stocks match this filter."
        }
        DeskTable {
            id: table
            objectName: "smDominanceTable"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.showsWhy ? parent.width - why.width : parent.width
            visible: !view.loading && view.error === "" && view.rows !== null && view.rows.count > 0
            model: view.rows
            rowHeight: 40
            initialSortColumn: 3
            initialAscending: false
            isSelected: row => row.symbol === view.selected
            rowTap: row => view.selected = row.symbol
            columns: [
                DeskColumn {
                    label: "Stock"; width: 110; role: "symbol"
                    cell: Component { DeskCellText { required property var row; verticalAlignment: Text.AlignVCenter; textFormat: Text.PlainText; text: row.symbol; style: DeskText.label } }
                },
                DeskColumn {
                    label: "Top buy"; flex: 1; numeric: true; role: "topBuyersBuyQty"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: BIFmt.qty(row.topBuyersBuyQty); style: DeskText.number.color(DeskPalette.gain) } }
                },
                DeskColumn {
                    label: "Top sell"; flex: 1; numeric: true; role: "topSellersSellQty"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: BIFmt.qty(row.topSellersSellQty); style: DeskText.number.color(DeskPalette.loss) } }
                },
                DeskColumn {
                    label: "Ratio"; width: 90; numeric: true; role: "ratio"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.ratioText; style: DeskText.number.weight(700) } }
                },
                DeskColumn {
                    label: "Side"; width: 100; role: "sideLabel"
                    cell: Component {
                        Item {
                            required property var row
                            TierBadge {
                                anchors.centerIn: parent
                                text: parent.row.sideLabel
                                tone: parent.row.sellersLead ? DeskPalette.loss : DeskPalette.gain
                            }
                        }
                    }
                }
            ]
        }
        Rectangle {
            id: why
            objectName: "smDominanceWhy"
            visible: parent.showsWhy
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 360
            color: AppColors.background
            border.width: 1
            border.color: AppColors.border
            Flickable {
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: whyBody.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                BrokerDominanceBreakdown {
                    id: whyBody
                    width: parent.width
                    words: view.words
                }
            }
        }
    }
}
