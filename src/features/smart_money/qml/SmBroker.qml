import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.SmartMoney

// A table cell of a broker: its number tag and display label; the tooltip
// gives the full name.
//   SmBroker { brokerId: "58"; brokerName: "Naasa Securities Co. Ltd."; color: DeskPalette.gain }
Item {
    id: cell

    property string brokerId
    property string brokerName
    property var color: null

    readonly property string label: SmKit.brokerLabel(brokerId, brokerName)

    implicitHeight: 26
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    SmBrokerTag {
        id: tag
        anchors.verticalCenter: parent.verticalCenter
        brokerId: cell.brokerId
        tint: cell.color === null ? undefined : cell.color
    }
    AppText {
        objectName: "smBrokerLabel"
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
    ToolTip.text: cell.brokerName.trim().length > 0 ? cell.brokerName.trim() : cell.label
    ToolTip.delay: 500
    ToolTip.visible: hover.hovered
}
