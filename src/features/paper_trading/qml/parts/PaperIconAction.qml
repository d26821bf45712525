import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// An app bar's icon action with its tooltip; takes keyboard focus. The tooltip
// follows the pointer or a focus the keyboard moved here, not the focus a
// page gives its first control as it opens. A bare Control would be heard
// as no role at all.
DeskAccessibleControl {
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
    // The tint alone hardly differs from the bar.
    DeskFocusRing {
        objectName: "paperIconActionRing"
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        shown: action.visualFocus
    }
    AppIcon { anchors.centerIn: parent; name: action.icon; size: 22; color: AppColors.textPrimary }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: action.clicked() }
}
