import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.Discovery

// A broker's bulk deals of the day: what it bought and sold, and every deal.
Flickable {
    id: inspector
    objectName: "bulkBrokerInspector"

    property var broker: null
    property var dayDeals: []
    property var openAction: null
    property var closeAction: null

    readonly property string brokerId: broker ? broker.brokerId : ""
    readonly property var deals: broker ? dayDeals.filter(d => d.buyerId === brokerId || d.sellerId === brokerId) : []
    readonly property string displayName: {
        const shortName = broker ? BrokerFlowKit.shortName(broker.brokerName) : ""
        return shortName.length > 0 ? shortName : "Broker " + brokerId
    }
    readonly property real net: broker ? broker.boughtAmount - broker.soldAmount : 0

    implicitHeight: content.implicitHeight
    contentHeight: content.implicitHeight + 32
    clip: true
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: content
        x: 16
        y: 16
        width: inspector.width - 32
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, close.height)
            Column {
                id: title
                anchors.left: parent.left
                anchors.right: close.visible ? close.left : parent.right
                AppText {
                    textFormat: Text.PlainText
                    objectName: "bulkBrokerName"
                    width: parent.width
                    text: inspector.displayName
                    style: DeskText.h2
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText { textFormat: Text.PlainText; text: "#" + inspector.brokerId; style: DeskText.caption }
            }
            DeskIconButton {
                id: close
                objectName: "bulkBrokerClose"
                anchors.right: parent.right
                visible: typeof inspector.closeAction === "function"
                icon: "x"
                tooltip: "Close"
                boxSize: 28
                iconSize: 15
                pressAction: inspector.closeAction
            }
        }
        DeskButton {
            objectName: "bulkOpenBroker"
            width: parent.width
            label: "Open broker"
            icon: "external-link"
            primary: true
            compact: true
            pressAction: inspector.openAction
        }
        Item {
            width: parent.width
            height: bought.implicitHeight
            AppText {
                textFormat: Text.PlainText
                id: bought
                text: DeskFormat.rupees(inspector.broker ? inspector.broker.boughtAmount : 0)
                style: DeskText.number.color(DeskPalette.gain)
            }
            AppText {
                textFormat: Text.PlainText
                anchors.right: parent.right
                text: DeskFormat.rupees(inspector.broker ? inspector.broker.soldAmount : 0)
                style: DeskText.number.color(DeskPalette.loss)
            }
        }
        BulkBuySellBar {
            anchors.verticalCenter: undefined
            width: parent.width
            barHeight: 8
            rightGap: 0
            bought: inspector.broker ? inspector.broker.boughtAmount : 0
            sold: inspector.broker ? inspector.broker.soldAmount : 0
            tooltip: inspector.broker ? inspector.broker.verdict : ""
        }
        DiscoBlock {
            width: parent.width
            title: "Today in bulk"
            DiscoFacts {
                width: parent.width
                facts: inspector.broker ? [
                    { label: "Bought", value: DeskFormat.rupees(inspector.broker.boughtAmount), color: DeskPalette.gain },
                    { label: "Sold", value: DeskFormat.rupees(inspector.broker.soldAmount), color: DeskPalette.loss },
                    { label: "Net", value: DeskFormat.signedRupees(inspector.net),
                      color: inspector.net > 0 ? DeskPalette.gain : inspector.net < 0 ? DeskPalette.loss : DeskPalette.neutral },
                    { label: "Deals", value: String(inspector.broker.dealCount) },
                    { label: "Stocks", value: String(inspector.broker.stocks) }
                ] : []
            }
        }
        DiscoBlock {
            width: parent.width
            title: "Deals"
            BulkDealList { width: parent.width; deals: inspector.deals; focusBroker: inspector.brokerId; limit: 20 }
        }
    }
}
