import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.SmartMoney

// The buyer's and the seller's number tags with an arrow between; the
// tooltip names both.
//   SmBrokerPair { buyerId: "58"; buyerName: "..."; sellerId: "17"; sellerName: "..." }
Item {
    id: pair

    property string buyerId
    property string buyerName
    property string sellerId
    property string sellerName

    readonly property string labels: SmKit.brokerLabel(buyerId, buyerName) + " → " + SmKit.brokerLabel(sellerId, sellerName)

    implicitWidth: tags.implicitWidth
    implicitHeight: 24
    Accessible.role: Accessible.StaticText
    Accessible.name: labels

    Row {
        id: tags
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        SmBrokerTag { brokerId: pair.buyerId; tint: DeskPalette.gain }
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-right"; size: 12; color: DeskPalette.textMuted }
        SmBrokerTag { brokerId: pair.sellerId; tint: DeskPalette.loss }
    }
    HoverHandler { id: hover }
    ToolTip.text: labels
    ToolTip.delay: 400
    ToolTip.visible: hover.hovered
}
