import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One row of the portfolio action sheet: an icon and a label, both in the
// loss colour when destructive.
Item {
    id: tile

    property string icon
    property string label
    property bool destructive: false
    signal tapped()

    readonly property color tint: destructive ? AppColors.loss : AppColors.textPrimary
    implicitHeight: DesignMetrics.w(52)
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: tapped()

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: DesignMetrics.w(4)
        spacing: DesignMetrics.w(16)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: tile.icon; size: DesignMetrics.w(20); color: tile.tint }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: tile.label
            style: AppTextStyle.text16Medium.poppins
            color: tile.tint
        }
    }
    TapHandler { onTapped: tile.tapped() }
}
