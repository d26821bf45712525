import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A tile tinted in `tone` with an icon over its label; takes keyboard focus.
Rectangle {
    id: tile

    property string label
    property string icon
    property color tone: AppColors.info
    signal clicked()

    implicitHeight: 72
    radius: 12
    activeFocusOnTab: true
    color: AppColors.withOpacityFactor(tone, tap.pressed ? 0.2 : 0.1)
    border.width: activeFocus ? 2 : 1
    border.color: AppColors.withOpacityFactor(tone, activeFocus ? 1 : 0.3)
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: clicked()
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Column {
        anchors.centerIn: parent
        spacing: 6
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: tile.icon; size: 22; color: tile.tone }
        AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text13SemiBold; color: tile.tone; text: tile.label }
    }
    TapHandler { id: tap; onTapped: tile.clicked() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
