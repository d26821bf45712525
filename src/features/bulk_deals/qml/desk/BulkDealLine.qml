import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery

// One deal in a compact list; with a broker in focus, how it took part.
Column {
    id: line

    property var deal: null
    property string focusBroker: ""

    readonly property bool buyer: deal !== null && focusBroker.length > 0 && deal.buyerId === focusBroker
    readonly property bool seller: deal !== null && focusBroker.length > 0 && deal.sellerId === focusBroker

    topPadding: 8
    bottomPadding: 8
    spacing: 4

    Item {
        width: parent.width
        height: 20
        Row {
            id: lead
            visible: line.focusBroker.length > 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            DiscoTag {
                objectName: "dealLineTag"
                label: line.buyer && line.seller ? "Both" : line.buyer ? "Bought" : "Sold"
                tint: line.buyer && line.seller ? DeskPalette.textSecondary : line.buyer ? DeskPalette.gain : DeskPalette.loss
            }
            AppText {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: line.deal ? line.deal.symbol : ""
                style: DeskText.title.size(12.5)
            }
        }
        AppText {
            textFormat: Text.PlainText
            anchors.left: lead.visible ? lead.right : parent.left
            anchors.leftMargin: lead.visible ? 8 : 0
            anchors.right: amount.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: line.deal ? DeskFormat.whole(line.deal.quantity) + " @ " + DeskFormat.price(line.deal.rate) : ""
            style: DeskText.numberSmall.color(DeskPalette.text)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            textFormat: Text.PlainText
            id: amount
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: line.deal ? DeskFormat.rupees(line.deal.amount) : ""
            style: DeskText.number
        }
    }
    Row {
        spacing: 8
        AppText {
            textFormat: Text.PlainText
            visible: line.deal !== null && line.deal.time !== "-"
            text: line.deal ? line.deal.time : ""
            style: DeskText.numberSmall.color(DeskPalette.textMuted)
        }
        BulkBrokerPair {
            anchors.verticalCenter: undefined
            buyerId: line.deal ? line.deal.buyerId : ""
            sellerId: line.deal ? line.deal.sellerId : ""
        }
    }
}
