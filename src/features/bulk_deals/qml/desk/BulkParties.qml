import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery
import Tessaron.BrokerFlow

// Buyer and seller of one deal, each side's label over its broker's name.
DiscoGroup {
    id: parties

    property var deal: null

    function brokerName(name, id) {
        const shortName = BrokerFlowKit.shortName(name || "")
        return shortName.length > 0 ? shortName : "Broker " + id
    }

    Item {
        width: parent ? parent.width : 0
        height: 52
        Column {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: (parent.width - 24 - 30) / 2
            AppText {
                textFormat: Text.PlainText
                objectName: "buyerLabel"
                text: "Buyer" + (parties.deal && parties.deal.buyerId.length > 0 ? " #" + parties.deal.buyerId : "")
                style: DeskText.caption.weight(600).color(DeskPalette.gain)
            }
            AppText {
                textFormat: Text.PlainText
                width: parent.width
                text: parties.deal ? parties.brokerName(parties.deal.buyerName, parties.deal.buyerId) : ""
                style: DeskText.label.color(DeskPalette.text)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        AppIcon {
            anchors.centerIn: parent
            name: "arrow-right"
            size: 14
            color: DeskPalette.textMuted
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: (parent.width - 24 - 30) / 2
            AppText {
                textFormat: Text.PlainText
                objectName: "sellerLabel"
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: "Seller" + (parties.deal && parties.deal.sellerId.length > 0 ? " #" + parties.deal.sellerId : "")
                style: DeskText.caption.weight(600).color(DeskPalette.loss)
            }
            AppText {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: parties.deal ? parties.brokerName(parties.deal.sellerName, parties.deal.sellerId) : ""
                style: DeskText.label.color(DeskPalette.text)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
