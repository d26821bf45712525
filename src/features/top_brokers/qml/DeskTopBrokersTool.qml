import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.BrokerFlow

// The desktop body of "/top-brokers": the period in the side pane, the
// period's top buyers and sellers by amount side by side. While a longer
// list loads it keeps the shorter answer with a small "Loading". A failed
// fetch, also one the server answered without success, shows the error
// state with "Retry" rather than an empty list.
DeskToolLayout {
    id: tool
    objectName: "deskTopBrokersTool"

    // The watched request has an answer (successful or not).
    property bool answered: false
    // The watched request itself failed, without an answer.
    property bool failed: false
    property bool success: false
    property string dateRange
    property var buyers: null
    property var sellers: null
    // The shorter request's answer, kept while a longer one loads.
    property bool hasPrevious: false
    property var previousBuyers: null
    property var previousSellers: null
    property string previousDateRange
    // AccDistTimeframe number.
    property int timeframe: 0
    property var timeframeAction: null
    property var refreshAction: null
    // Given only when more rows may exist.
    property var showMoreAction: null
    // Given the broker number.
    property var brokerAction: null

    readonly property bool reloading: !answered && hasPrevious
    readonly property bool hasResponse: answered || hasPrevious
    readonly property bool successful: reloading || (answered && success)
    readonly property var shownBuyers: reloading ? previousBuyers : answered ? buyers : null
    readonly property var shownSellers: reloading ? previousSellers : answered ? sellers : null
    readonly property int longer: Math.max(shownBuyers ? shownBuyers.count : 0, shownSellers ? shownSellers.count : 0)
    readonly property bool showsError: hasResponse ? !successful : failed

    function displayName(row) {
        const name = row.brokerName.trim()
        return name !== "" ? BrokerFlowKit.shortName(name) : "Broker " + row.brokerId
    }
    function openBroker(row) {
        if (typeof brokerAction === "function")
            brokerAction(row.brokerId)
    }

    bodyPadding: 16
    title: "Top Brokers"
    icon: DeskToolIcon { icon: "award" }
    trailing: DeskBrokerFreshness { dataDate: tool.hasResponse ? (tool.reloading ? tool.previousDateRange : tool.dateRange) : "" }
    actions: [
        DeskIconButton { objectName: "topBrokersRefresh"; icon: "refresh-cw"; tooltip: "Refresh"; pressAction: tool.refreshAction }
    ]
    side: [
        DeskPaneSection {
            title: "Timeframe"
            DeskTimeframeList {
                objectName: "topBrokersTimeframes"
                width: parent.width
                value: tool.timeframe
                pickAction: v => { if (typeof tool.timeframeAction === "function") tool.timeframeAction(v) }
            }
        }
    ]
    body: Item {
        Item {
            id: column
            width: Math.min(parent.width, 1200)
            height: parent.height

            DeskResultsHeader {
                id: results
                objectName: "topBrokersResults"
                width: parent.width
                title: tool.successful ? "Top " + DeskFormat.whole(tool.longer) + " each side"
                       : !tool.hasResponse && !tool.failed ? "Loading" : ""
                actions: [
                    Row {
                        objectName: "topBrokersLoadingMore"
                        visible: tool.reloading
                        spacing: 6
                        BusyIndicator { width: 16; height: 16; running: parent.visible; palette.dark: DeskPalette.brandGreen }
                        AppText { anchors.verticalCenter: parent.verticalCenter; text: "Loading"; style: DeskText.caption }
                    },
                    DeskButton {
                        objectName: "topBrokersShowMore"
                        visible: !tool.reloading && tool.successful && typeof tool.showMoreAction === "function"
                        compact: true
                        icon: "chevron-down"
                        label: "Show more"
                        pressAction: typeof tool.showMoreAction === "function" ? tool.showMoreAction : null
                    }
                ]
            }
            DeskTableSurface {
                objectName: "topBrokersErrorCard"
                visible: tool.showsError
                anchors.top: results.bottom
                width: parent.width
                height: parent.height - y
                Item {
                    DeskError { objectName: "topBrokersError"; anchors.centerIn: parent; retryAction: tool.refreshAction }
                }
            }
            Row {
                visible: !tool.showsError
                anchors.top: results.bottom
                width: parent.width
                height: parent.height - y
                spacing: 16
                SidePanel { side: "buy"; heading: "Top buyers"; tint: DeskPalette.gain; rows: tool.shownBuyers }
                SidePanel { side: "sell"; heading: "Top sellers"; tint: DeskPalette.loss; rows: tool.shownSellers }
            }
        }
    }

    component SidePanel: DeskPanel {
        id: panel
        property string side
        property string heading
        property color tint
        property var rows: null
        objectName: "topBrokersPanel-" + side
        width: (parent.width - parent.spacing) / 2
        height: parent.height
        expand: true
        padding: 8
        title: heading
        titleTrailing: Rectangle { implicitWidth: 7; implicitHeight: 7; radius: 3.5; color: panel.tint }
        Item {
            DeskSkeletonRows { visible: panel.rows === null; width: parent.width; count: 8 }
            DeskTable {
                objectName: "topBrokersTable-" + panel.side
                visible: panel.rows !== null
                anchors.fill: parent
                model: panel.rows
                rowHeight: 40
                rowTap: row => tool.openBroker(row)
                empty: Component {
                    AppText {
                        objectName: "topBrokersNone"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: "0 brokers"
                        style: DeskText.bodyMuted
                    }
                }
                columns: [rankColumn, brokerColumn, amountColumn, goColumn]
            }
            DeskColumn {
                id: rankColumn
                label: "#"
                width: 36
                sortRole: "rank"
                cell: Component {
                    Item {
                        required property var row
                        DeskRankDot { anchors.verticalCenter: parent.verticalCenter; rank: parent.row.rank + 1; tint: panel.tint }
                    }
                }
            }
            DeskColumn {
                id: brokerColumn
                label: "Broker"
                flex: 1
                sortKey: row => parseInt(row.brokerId, 10) || 0
                cell: Component {
                    Item {
                        required property var row
                        DeskBrokerNumberChip { id: chip; anchors.verticalCenter: parent.verticalCenter; number: parent.row.brokerId }
                        AppText {
                            objectName: "topBrokerName"
                            anchors.left: chip.visible ? chip.right : parent.left
                            anchors.leftMargin: chip.visible ? 10 : 0
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: tool.displayName(parent.row)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: DeskText.label.color(DeskPalette.text)
                        }
                    }
                }
            }
            DeskColumn {
                id: amountColumn
                label: "Amount"
                width: 112
                numeric: true
                sortRole: "amount"
                cell: Component {
                    DeskCellText {
                        required property var row
                        horizontalAlignment: Text.AlignRight
                        text: DeskFormat.rupees(row.amount)
                        style: DeskText.number.color(panel.tint)
                    }
                }
            }
            DeskColumn {
                id: goColumn
                label: ""
                width: 26
                numeric: true
                cell: Component {
                    Item {
                        required property var row
                        AppIcon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: 14; color: DeskPalette.textMuted }
                    }
                }
            }
        }
    }
}
