import QtQuick
import QtQuick.Controls
import Tessaron.Core

// A small alert icon with its tooltip.
Item {
    id: mark
    property string tip: "Price alert on"
    property string icon: "bell"
    property color tint: "#009E72"
    implicitWidth: 14
    implicitHeight: 14
    AppIcon { anchors.centerIn: parent; name: mark.icon; size: 13; color: mark.tint }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 500
    ToolTip.text: mark.tip
}
