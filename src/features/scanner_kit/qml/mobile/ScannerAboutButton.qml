import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme

// A scanner app bar's "About" action: its icon, tooltip and tap. The desk
// surface makes it a Tab stop with a ring where there is a keyboard.
DeskHover {
    id: about

    property string iconName: "info"
    property string label: "About this scanner"

    signal tapped()

    width: 44
    height: 48
    radius: 8
    tooltip: about.label
    tapAction: () => about.tapped()

    Item {
        AppIcon { anchors.centerIn: parent; name: about.iconName; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
    }
}
