import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// An icon button of the home bar with its tooltip.
ToolButton {
    id: button
    property string iconName
    property string tip

    width: 44
    height: 44
    Accessible.name: tip
    ToolTip.visible: hovered
    ToolTip.text: tip
    contentItem: AppIcon { name: button.iconName; size: 22 }
}
