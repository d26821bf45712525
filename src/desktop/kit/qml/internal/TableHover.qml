import QtQuick
import QtQuick.Controls
import Tessaron.Theme
import Tessaron.Desk

// The hover surface of table rows and sortable header cells: interactive
// (tint, click cursor, focus with Enter) only when it has a click action;
// a secondary click is reported whenever someone listens for it.
Rectangle {
    id: surface

    // True when a click does something.
    property bool interactive: false
    property bool acceptsSecondary: false
    property bool selected: false
    property string tooltip: ""
    property real horizontalPadding: 0
    property real verticalPadding: 0
    readonly property bool hovered: pointer.containsMouse
    readonly property bool pressed: pointer.pressed && pointer.pressedButtons & Qt.LeftButton
    default property alias content: inner.data

    signal clicked()
    signal secondaryClicked()

    color: selected ? DeskPalette.selected
        : interactive && pressed ? DeskPalette.pressed
        : interactive && (hovered || activeFocus) ? DeskPalette.hover
        : "transparent"
    border.width: activeFocus ? 1 : 0
    border.color: AppColors.withOpacityFactor(DeskPalette.brandGreen, 0.6)
    activeFocusOnTab: interactive

    Behavior on color { ColorAnimation { duration: 120 } }

    Keys.onReturnPressed: surface.clicked()
    Keys.onEnterPressed: surface.clicked()

    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: surface.horizontalPadding
        anchors.rightMargin: surface.horizontalPadding
        anchors.topMargin: surface.verticalPadding
        anchors.bottomMargin: surface.verticalPadding
    }

    MouseArea {
        id: pointer
        objectName: "tableHoverPointer"
        anchors.fill: parent
        enabled: surface.interactive || surface.acceptsSecondary || surface.tooltip !== ""
        hoverEnabled: true
        acceptedButtons: (surface.interactive ? Qt.LeftButton : Qt.NoButton)
            | (surface.acceptsSecondary ? Qt.RightButton : Qt.NoButton)
        cursorShape: surface.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: mouse => mouse.button === Qt.RightButton ? surface.secondaryClicked() : surface.clicked()
    }

    ToolTip.text: surface.tooltip
    ToolTip.delay: 500
    ToolTip.visible: surface.tooltip !== "" && surface.hovered
}
