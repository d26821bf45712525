import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.BrokerIntel

// The desktop body of the share screens: period, sector and tier in the side
// pane (each tier with its count among all rows), the filtered rows in the
// table. Everything it shows and every change goes through its inputs.
DeskToolLayout {
    id: tool
    objectName: "smShareTool"

    property bool buyers: true
    property bool loading: false
    property string error: ""
    property string dateRange: ""
    // The filtered rows (a model of SmShareRow); source counts all rows.
    property var rows: null
    property var source: null
    property string timeframe: "1D"
    property var sector: null
    property var tierChoices: []
    property int selectedTier: -1
    property var retryAction: null
    property var refreshAction: null
    property var timeframeAction: null
    property var sectorAction: null
    property var tierAction: null
    property var openAction: null

    readonly property string caption: BIFmt.dataDateRange(dateRange === "" ? null : dateRange)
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
    readonly property var tierOptions: {
        void (source ? source.hasData : false)
        void (source ? source.dateRange : "")
        void (rows ? rows.count : 0)
        return tierChoices.map(c => ({ value: c.tier, label: c.label, color: c.tone,
                                       count: source && !loading ? source.tierCount(c.tier) : undefined }))
    }

    BrokerSectorsWatch { id: sectors }

    icon: DeskToolIcon { icon: tool.buyers ? "trending-up" : "trending-down"; accent: tool.buyers ? DeskPalette.gain : DeskPalette.loss }
    trailing: AppText {
        objectName: "smShareCaption"
        text: tool.caption
        style: DeskText.caption
    }
    actions: [
        DeskButton {
            objectName: "smShareRefresh"
            label: "Refresh"
            icon: "refresh-cw"
            compact: true
            pressAction: tool.refreshAction
        }
    ]
    side: [
        DeskPaneSection {
            title: "Period"
            DeskOptionList {
                objectName: "smSharePeriods"
                options: [{ value: "1D", label: "1 day" }, { value: "1W", label: "1 week" }, { value: "1M", label: "1 month" }]
                selected: tool.timeframe
                changeAction: v => { if (v !== tool.timeframe && tool.timeframeAction) tool.timeframeAction(v) }
            }
        },
        DeskPaneSection {
            title: "Tier"
            DeskOptionList {
                objectName: "smShareTiers"
                options: tool.tierOptions
                selected: tool.selectedTier
                changeAction: v => { if (tool.tierAction) tool.tierAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sector"
            DeskOptionList {
                objectName: "smShareSectors"
                dense: true
                options: tool.sectorOptions
                selected: tool.sector === null ? "" : tool.sector
                changeAction: v => { if (tool.sectorAction) tool.sectorAction(v === "" ? null : v) }
            }
        }
    ]
    body: Item {
        DeskSkeletonRows {
            objectName: "smShareLoading"
            visible: tool.loading
            width: parent.width
            count: 8
        }
        DeskEmpty {
            objectName: "smShareError"
            anchors.centerIn: parent
            visible: !tool.loading && tool.error !== ""
            icon: "alert-circle"
            title: "Failed to load"
            message: tool.error
            actionLabel: "Retry"
            action: tool.retryAction
        }
        DeskEmpty {
            objectName: "smShareEmpty"
            anchors.centerIn: parent
            visible: !tool.loading && tool.error === "" && tool.rows !== null && tool.rows.count === 0
            icon: "inbox"
            title: tool.buyers ? "No aggressive accumulators in this view." : "No distribution leaders in this view."
        }
        DeskTable {
            objectName: "smShareTable"
            anchors.fill: parent
            visible: !tool.loading && tool.error === "" && tool.rows !== null && tool.rows.count > 0
            model: tool.rows
            rowHeight: 40
            initialSortColumn: 2
            initialAscending: false
            rowTap: row => { if (tool.openAction) tool.openAction(row.symbol) }
            columns: [
                DeskColumn {
                    label: "Stock"; width: 96; role: "symbol"; sortRole: "symbol"
                    cell: Component { DeskCellText { required property var row; verticalAlignment: Text.AlignVCenter; textFormat: Text.PlainText; text: row.symbol; style: DeskText.label } }
                },
                DeskColumn {
                    label: "Broker"; flex: 3; role: "brokerName"; sortRole: "brokerId"
                    cell: Component {
                        DeskCellText {
                            labelName: "smShareBroker"
                            required property var row
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: row.brokerName !== "" ? row.brokerId + " · " + row.brokerName : row.brokerId
                            style: DeskText.body
                        }
                    }
                },
                DeskColumn {
                    label: tool.buyers ? "Bought" : "Sold"; width: 100; numeric: true; role: "quantity"; sortRole: "quantity"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: BIFmt.qty(row.quantity); style: DeskText.number.color(tool.buyers ? DeskPalette.gain : DeskPalette.loss) } }
                },
                DeskColumn {
                    label: "Volume"; width: 100; numeric: true; role: "totalVolume"; sortRole: "totalVolume"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: BIFmt.qty(row.totalVolume); style: DeskText.number } }
                },
                DeskColumn {
                    label: "Share"; width: 80; numeric: true; role: "pctShare"; sortRole: "pctShare"
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; text: row.shareText; style: DeskText.number } }
                },
                DeskColumn {
                    label: "Tier"; width: 130; role: "tierIndex"; sortRole: "tierIndex"; tooltip: "Share of the stock's volume"
                    cell: Component { Item { required property var row; TierBadge { anchors.verticalCenter: parent.verticalCenter; text: row.tierChoiceLabel; tone: row.tierColour } } }
                }
            ]
        }
    }
}
