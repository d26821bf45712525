import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One row of the portfolio action sheet; a destructive action is drawn in
// the loss colour.
Item {
    id: tile

    property string icon
    property string label
    property bool destructive: false

    signal tapped()
    signal lightImpact()

    readonly property color tone: destructive ? AppColors.loss : AppColors.textPrimary

    implicitHeight: 52
    implicitWidth: 280

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        spacing: 16
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: tile.icon; size: 20; color: tile.tone }
        AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text14Medium; color: tile.tone; text: tile.label }
    }
    TapHandler {
        onTapped: {
            tile.lightImpact()
            tile.tapped()
        }
    }
}
