import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// The desktop body of "/top-brokers": the period in the side pane, the
// buyers and sellers panels side by side. While a longer list loads it keeps
// the previous answer with a small "Loading".
DeskToolLayout {
    id: tool
    objectName: "deskTopBrokersTool"

    property bool loading: false
    property bool failed: false
    // The answer: success, its error text, date range and both sides.
    property bool success: false
    property string message: ""
    property string dateRange: ""
    property var buyers: null
    property var sellers: null
    property bool hasPrevious: false
    property var previousBuyers: null
    property var previousSellers: null
    property string previousDateRange: ""
    property int timeframe: 0
    property var timeframeAction: null
    property var refreshAction: null
    property var showMoreAction: null
    property var brokerAction: null

    readonly property bool showsPrevious: loading && !success && hasPrevious
    readonly property var shownBuyers: showsPrevious ? previousBuyers : buyers
    readonly property var shownSellers: showsPrevious ? previousSellers : sellers
    readonly property int longer: Math.max(shownBuyers ? shownBuyers.count : 0, shownSellers ? shownSellers.count : 0)

    title: "Top Brokers"
    icon: DeskToolIcon { icon: "award" }
    trailing: DeskFreshness { asOf: BIFmt.dataDateRange(tool.showsPrevious ? tool.previousDateRange : tool.dateRange) }
    actions: [
        DeskButton { objectName: "topBrokersRefresh"; label: "Refresh"; icon: "refresh-cw"; compact: true; pressAction: tool.refreshAction }
    ]
    side: [
        DeskPaneSection {
            title: "Timeframe"
            DeskOptionList {
                objectName: "topBrokersTimeframes"
                width: parent.width
                options: AccDistTimeframes.options().map(o => ({value: o.value, label: o.label.toLowerCase()}))
                selected: tool.timeframe
                changeAction: v => { if (tool.timeframeAction) tool.timeframeAction(v) }
            }
        }
    ]
    body: Item {
        Row {
            id: caption
            x: 16
            y: 12
            spacing: 12
            AppText {
                objectName: "topBrokersCaption"
                text: (tool.loading && !tool.showsPrevious && !tool.success) ? "Loading"
                      : "Top " + tool.longer + " each side"
                style: DeskText.caption
            }
            AppText {
                objectName: "topBrokersLoadingMore"
                visible: tool.loading && (tool.showsPrevious || tool.success)
                text: "Loading"
                style: DeskText.caption.color(DeskPalette.blue)
            }
            DeskButton {
                objectName: "topBrokersShowMore"
                visible: typeof tool.showMoreAction === "function" && !tool.loading
                label: "Show more"
                compact: true
                pressAction: tool.showMoreAction
            }
        }
        DeskSkeletonRows {
            visible: tool.loading && !tool.showsPrevious && !tool.success
            y: caption.y + caption.height + 12
            width: parent.width
            count: 8
        }
        DeskEmpty {
            objectName: "topBrokersDeskError"
            anchors.centerIn: parent
            visible: !tool.loading && (tool.failed || (!tool.success && tool.message !== ""))
            icon: "alert-circle"
            title: tool.failed ? "Failed to load data" : tool.message
            actionLabel: "Retry"
            action: tool.refreshAction
        }
        Row {
            visible: tool.success || tool.showsPrevious
            x: 16
            y: caption.y + caption.height + 12
            width: parent.width - 32
            height: parent.height - y - 16
            spacing: 16
            SidePanel { title: "Top buyers"; rows: tool.shownBuyers; tint: DeskPalette.gain; side: "buy" }
            SidePanel { title: "Top sellers"; rows: tool.shownSellers; tint: DeskPalette.loss; side: "sell" }
        }
    }

    component SidePanel: Rectangle {
        id: panel
        property string title
        property string side
        property var rows: null
        property color tint
        width: (parent.width - parent.spacing) / 2
        height: parent.height
        radius: 8
        color: DeskPalette.surface
        border.color: DeskPalette.border
        clip: true
        AppText {
            id: heading
            x: 12
            y: 10
            text: panel.title
            style: DeskText.label.color(panel.tint)
        }
        AppText {
            objectName: "deskNoData-" + panel.side
            x: 12
            y: heading.y + heading.height + 12
            visible: !panel.rows || panel.rows.count === 0
            text: "No data"
            style: DeskText.caption
        }
        ListView {
            objectName: "deskRows-" + panel.side
            x: 0
            y: heading.y + heading.height + 8
            width: parent.width
            height: parent.height - y
            model: panel.rows
            delegate: Rectangle {
                id: line
                required property int index
                required property int rank
                required property string brokerId
                required property string brokerName
                required property string amountText
                width: ListView.view.width
                height: 36
                color: hover.hovered ? DeskPalette.hover : "transparent"
                AppText {
                    x: 12
                    width: 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(line.rank + 1)
                    style: DeskText.caption
                }
                AppText {
                    objectName: "deskBroker-" + panel.side + "-" + line.index
                    x: 44
                    width: parent.width - x - amount.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: "#" + line.brokerId + (line.brokerName !== "" ? "  " + line.brokerName : "")
                    style: DeskText.body
                }
                AppText {
                    id: amount
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.amountText
                    style: DeskText.number.color(panel.tint)
                }
                HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: { if (tool.brokerAction) tool.brokerAction(line.brokerId) } }
            }
        }
    }
}
