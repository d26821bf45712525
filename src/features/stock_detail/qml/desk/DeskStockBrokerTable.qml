import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.BrokerFlow
import Tessaron.StockDetail
import Tessaron.Theme

// One top-broker list of the brokers tab: a header bar with its count, then
// the brokers in the analysis's order until a header sorts them.
DeskTradesFrame {
    id: card

    property var analysis: null
    property int flow: BrokerFlows.Buy
    property bool firstLoad: false
    property bool refreshing: false
    // The highlighted broker's id, or "".
    property string selectedId: ""
    property string symbol
    property var lastUpdated: null
    property string periodLabel
    // function (rank): a row was clicked.
    property var rowAction: null

    readonly property color tint: flow === BrokerFlows.Buy ? DeskPalette.gain
                                  : flow === BrokerFlows.Sell ? DeskPalette.loss : DeskPalette.blue
    readonly property var titles: ["Top buyers", "Top holders", "Top sellers"]
    readonly property var nouns: ["buyer", "holder", "seller"]
    readonly property var shareTips: ["Share of the buying on this list", "Share of the holding on this list",
        "Share of the selling on this list"]
    readonly property alias list: brokers
    // DeskNum's small figures.
    readonly property appTextStyle figureStyle: DeskText.numberSmall.size(12.5).color(DeskPalette.textSecondary)

    DeskStockBrokerList { id: brokers; analysis: card.analysis; flow: card.flow }

    Item {
        id: bar
        width: parent.width
        height: 40
        Row {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: card.tint }
            AppText {
                objectName: "deskBrokerListTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: card.titles[card.flow]
                style: DeskText.title
            }
            DeskCount {
                objectName: "deskBrokerListCount"
                anchors.verticalCenter: parent.verticalCenter
                visible: !card.firstLoad
                count: brokers.count
            }
        }
        DeskBrokerShareButton {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            flow: card.flow
            subject: BrokerFlows.Broker
            context: card.symbol
            rows: brokers.entries
            dataTime: card.lastUpdated
            period: card.periodLabel
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.hairline }
    }

    Loader {
        y: bar.height
        width: parent.width
        height: parent.height - y
        sourceComponent: card.firstLoad ? skeleton : table
    }

    Component { id: skeleton; DeskTableSkeleton { columns: 5 } }
    Component {
        id: table
        DeskTable {
            objectName: "deskBrokerTable"
            opacity: card.refreshing ? 0.55 : 1
            Behavior on opacity { NumberAnimation { duration: 120 } }
            model: brokers.rows
            rowHeight: 40
            horizontalPadding: 14
            // A new list only when the rate column comes or goes: every new
            // list re-lays the header and each row's cells.
            readonly property bool rateShown: DeskStockBrokers.avgRateShown(width - 28)
            columns: rateShown
                     ? [rankColumn, brokerColumn, sharesColumn, amountColumn, rateColumn, shareColumn]
                     : [rankColumn, brokerColumn, sharesColumn, amountColumn, shareColumn]
            rowTap: typeof card.rowAction === "function" ? (row, sourceRow) => card.rowAction(row.rank) : null
            isSelected: row => card.selectedId !== "" && row.brokerId === card.selectedId
            empty: Component { DeskEmpty { icon: "users"; title: "0 " + card.nouns[card.flow] + "s" } }
        }
    }

    DeskColumn {
        id: rankColumn
        label: "#"; width: 34; sortRole: "rank"
        cell: Component { DeskRankDot { required property var row; rank: row.rank; tint: card.tint } }
        // Made in C++, as DeskRankDot draws it, like the figures.
        cellMaker: DeskRankCellMaker {
            role: "rank"
            tint: card.tint
            fill: DeskControls.neutralFill
            style: DeskText.numberSmall.size(11).weight(700).color(DeskPalette.textSecondary)
        }
    }
    DeskColumn {
        id: brokerColumn
        label: "Broker"; flex: 1; sortRole: "idKey"
        cell: Component {
            Item {
                required property var row
                DeskBrokerTag {
                    id: brokerTag
                    anchors.verticalCenter: parent.verticalCenter
                    brokerId: parent.row.brokerId
                    name: parent.row.name
                }
                AppText {
                    anchors.left: brokerTag.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.row.shortName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.body
                }
            }
        }
        // Made in C++, as the tag and the name draw them, like the figures.
        cellMaker: DeskBrokerCellMaker {
            // DeskBrokerTag's faint fill.
            fill: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
            idStyle: DeskText.numberSmall.weight(600).color(DeskPalette.text)
            nameStyle: DeskText.body
            dashStyle: DeskText.numberSmall.color(DeskPalette.textMuted)
        }
    }
    DeskColumn {
        id: sharesColumn
        label: card.flow === BrokerFlows.Holding ? "Net shares" : "Shares"; width: 84; numeric: true; sortRole: "qty"
        cellFills: true
        cell: Component { DeskNum { required property var row; strong: true; color: card.tint; text: row.qtyText } }
        // The figures' cells are made in C++, as DeskNum draws them: a table
        // makes a screenful of rows at once.
        cellMaker: DeskTextCellMaker {
            role: "qtyText"
            style: DeskText.number.size(13).weight(600).color(card.tint)
        }
    }
    DeskColumn {
        id: amountColumn
        label: card.flow === BrokerFlows.Holding ? "Net amount" : "Amount"; width: 88; numeric: true; sortRole: "amount"
        cellFills: true
        cell: Component { DeskNum { required property var row; text: row.amountText } }
        cellMaker: DeskTextCellMaker { role: "amountText"; style: card.figureStyle }
    }
    DeskColumn {
        id: rateColumn
        label: "Avg rate"; width: 80; numeric: true; sortRole: "avgRate"
        cellFills: true
        cell: Component { DeskNum { required property var row; text: row.avgRateText } }
        cellMaker: DeskTextCellMaker { role: "avgRateText"; style: card.figureStyle }
    }
    DeskColumn {
        id: shareColumn
        label: "Share"; width: 58; numeric: true; sortRole: "share"
        tooltip: card.shareTips[card.flow]
        cellFills: true
        cellMaker: DeskTextCellMaker {
            role: "shareText"
            style: card.figureStyle
            placeholderColor: DeskPalette.textMuted
        }
        cell: Component {
            DeskNum {
                required property var row
                text: row.shareText
                color: row.shareText === "-" ? DeskPalette.textMuted : null
            }
        }
    }
}
