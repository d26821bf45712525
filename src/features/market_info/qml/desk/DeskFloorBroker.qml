import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket

// A trade's broker: its member number, its name on hover; "-" without one.
Item {
    id: broker

    property string brokerId
    property string name

    DeskNum {
        anchors.fill: parent
        text: broker.brokerId !== "" ? broker.brokerId : "-"
        color: broker.brokerId !== "" ? DeskPalette.text : DeskPalette.textMuted
    }
    HoverHandler { id: hover; enabled: broker.brokerId !== "" && broker.name.trim() !== "" }
    ToolTip.visible: hover.hovered && hover.enabled
    ToolTip.delay: 400
    ToolTip.text: broker.name
}
