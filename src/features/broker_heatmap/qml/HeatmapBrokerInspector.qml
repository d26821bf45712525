import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.SmartMoney
import Tessaron.BrokerHeatmap

// One broker's position in a sector and its stocks there.
Flickable {
    id: inspector

    property var sector: null
    property string brokerId
    property string sectorLabel
    property var closeAction: null
    property var pickStockAction: null

    readonly property var broker: HeatmapFigures.brokerIn(sector, brokerId)
    readonly property real net: broker.netAmount
    readonly property color tone: signColor(net)
    function signColor(x) { return x > 0 ? DeskPalette.gain : x < 0 ? DeskPalette.loss : DeskPalette.neutral }
    function sign(x) { return x > 0 ? "+" : x < 0 ? "-" : "" }

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 34
    contentHeight: implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        x: 16
        y: 14
        width: inspector.width - 32
        spacing: 14

        Item {
            width: parent.width
            height: 40
            Rectangle {
                id: badge
                width: 36
                height: 36
                radius: 8
                anchors.verticalCenter: parent.verticalCenter
                color: Qt.rgba(inspector.tone.r, inspector.tone.g, inspector.tone.b, 0.14)
                AppText { anchors.centerIn: parent; text: inspector.brokerId; textFormat: Text.PlainText; style: DeskText.number.weight(700).color(inspector.tone) }
            }
            Column {
                anchors.left: badge.right
                anchors.leftMargin: 10
                anchors.right: close.visible ? close.left : parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    objectName: "heatmapBrokerTitle"
                    width: parent.width
                    text: SmKit.brokerLabel(inspector.broker.brokerId, inspector.broker.brokerName)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.title
                }
                AppText {
                    width: parent.width
                    text: "Broker " + inspector.brokerId + " in " + inspector.sectorLabel
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.caption
                }
            }
            DeskIconButton {
                id: close
                objectName: "heatmapBrokerClose"
                visible: typeof inspector.closeAction === "function"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "x"
                tooltip: "Close"
                pressAction: inspector.closeAction
            }
        }
        Row {
            spacing: 8
            AppText {
                objectName: "heatmapBrokerNet"
                anchors.baseline: parent.children[1].baseline
                text: HeatmapFigures.signedRupees(inspector.net)
                style: DeskText.numberLarge.size(24).color(inspector.tone)
            }
            AppText {
                objectName: "heatmapBrokerNetCaption"
                text: inspector.net >= 0 ? "Net bought" : "Net sold"
                style: DeskText.caption
            }
        }
        SmBuySellBar {
            width: parent.width
            buy: inspector.broker.boughtAmount
            sell: inspector.broker.soldAmount
            buyLabel: "Bought"
            sellLabel: "Sold"
            thickness: 8
        }
        SmFacts {
            objectName: "heatmapBrokerFacts"
            width: parent.width
            facts: [
                { label: "Bought", value: DeskFormat.whole(inspector.broker.boughtQty) + " units, " + DeskFormat.rupees(inspector.broker.boughtAmount) },
                { label: "Sold", value: DeskFormat.whole(inspector.broker.soldQty) + " units, " + DeskFormat.rupees(inspector.broker.soldAmount) },
                { label: "Net units", value: HeatmapFigures.signedUnits(inspector.broker.netUnits), color: inspector.signColor(inspector.broker.netUnits) },
                { label: "Stocks traded", value: String(inspector.broker.stocks) }
            ]
        }
        Item { width: 1; height: 2 }
        SmMiniList {
            objectName: "heatmapBrokerStocks"
            width: parent.width
            title: "Its stocks in " + inspector.sectorLabel
            emptyText: "None"
            rows: inspector.broker.rows.map(r => ({
                title: r.symbol,
                caption: inspector.sign(r.netUnits) + DeskFormat.whole(Math.abs(r.netUnits)) + " units",
                value: inspector.sign(r.netAmount) + DeskFormat.rupees(Math.abs(r.netAmount)),
                valueColor: inspector.signColor(r.netAmount),
                onTap: () => { if (inspector.pickStockAction) inspector.pickStockAction(r.symbol) }
            }))
        }
    }
}
