import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme

// An app bar's icon action with its tooltip; takes keyboard focus. The tooltip
// follows the pointer or a focus the keyboard moved here, not the focus a
// page gives its first control as it opens.
T.Control {
    id: action

    property string icon
    property string tooltip
    signal clicked()

    width: 44
    height: 44
    activeFocusOnTab: true
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: clicked()
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    ToolTip.visible: action.hovered || action.visualFocus
    ToolTip.text: tooltip
    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: action.visualFocus || action.hovered ? AppColors.container : "transparent"
    }
    AppIcon { anchors.centerIn: parent; name: action.icon; size: 22; color: AppColors.textPrimary }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: action.clicked() }
}
