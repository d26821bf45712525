import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// An app bar's icon action with its tooltip; takes keyboard focus.
Item {
    id: action

    property string icon
    property string tooltip
    signal clicked()

    width: 44
    height: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: clicked()
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    ToolTip.visible: hover.hovered || activeFocus
    ToolTip.text: tooltip
    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: action.activeFocus || hover.hovered ? AppColors.container : "transparent"
    }
    AppIcon { anchors.centerIn: parent; name: action.icon; size: 22; color: AppColors.textPrimary }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: action.clicked() }
}
