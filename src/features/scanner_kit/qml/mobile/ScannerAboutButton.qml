import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A scanner app bar's "About" action: its icon, tooltip and tap.
Item {
    id: about

    property string iconName: "info"
    property string label: "About this scanner"

    signal tapped()

    width: 44
    height: 48
    Accessible.role: Accessible.Button
    Accessible.name: about.label

    AppIcon { anchors.centerIn: parent; name: about.iconName; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
    ToolTip.visible: hover.hovered
    ToolTip.text: about.label
    HoverHandler { id: hover }
    TapHandler { onTapped: about.tapped() }
}
