import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow

// A table cell of a broker: its number tag and display label; the tooltip
// gives the full name.
//   SmBroker { brokerId: "58"; brokerName: "Naasa Securities Co. Ltd."; color: DeskPalette.gain }
Item {
    id: cell

    property string brokerId
    property string brokerName
    property var color: null

    readonly property string label: SmBrokerKit.label(brokerId, brokerName)

    implicitHeight: 26
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    SmBrokerTag {
        id: tag
        anchors.verticalCenter: parent.verticalCenter
        brokerId: cell.brokerId
        color: cell.color
    }
    AppText {
        anchors.left: tag.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: cell.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        style: DeskText.label.color(DeskPalette.text)
    }
    HoverHandler { id: hover }
    DeskToolTip {
        visible: hover.hovered
        delay: 500
        text: cell.brokerName.trim().length > 0 ? cell.brokerName.trim() : cell.label
    }
}
