import QtQuick
import Tessaron.Desk

// The surface of a DeskTable row: DeskHover's tints, clicks, cursor and
// accessible row, without a Control. A table makes a surface for every row
// it shows, and rows take no Tab focus (the table is the stop and names the
// row that wears the ring) and show no tooltip. The cells are its children.
Rectangle {
    id: root

    property var tapAction: null
    property var doubleTapAction: null
    property var secondaryTapAction: null
    property bool selected: false
    property string accessibleName: ""
    // The table's current row while the table holds the focus.
    property bool ringShown: false
    // The cells' inset on either side.
    property real horizontalPadding: 0

    readonly property bool interactive: enabled && typeof tapAction === "function"
    readonly property bool hovering: hover.hovered
    readonly property bool pressing: interactive && mouse.pressed && (mouse.pressedButtons & Qt.LeftButton) !== 0
    readonly property bool focusShown: ringShown

    readonly property color backgroundColor: {
        if (selected)
            return DeskPalette.selected
        if (pressing)
            return DeskPalette.pressed
        if (interactive && (hovering || focusShown))
            return DeskPalette.hover
        return "transparent"
    }

    function activate() {
        if (interactive)
            tapAction()
    }

    color: backgroundColor
    border.width: 2
    border.color: focusShown ? DeskPalette.focusRing : "transparent"

    Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }
    Behavior on border.color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }

    // Under the cells, so a cell's own control comes first.
    MouseArea {
        id: mouse
        anchors.fill: parent
        // A row with no action lets clicks through to what is under it.
        enabled: root.interactive || typeof root.doubleTapAction === "function"
                 || typeof root.secondaryTapAction === "function"
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        // A MouseArea with a double-click handler never reports the second
        // click of a double click as clicked, whatever the handler accepts.
        property bool secondClick: false
        function click(event) {
            if (event.button === Qt.RightButton) {
                if (typeof root.secondaryTapAction === "function")
                    root.secondaryTapAction(Qt.point(event.x, event.y))
            } else {
                root.activate()
            }
        }
        onClicked: (event) => click(event)
        onDoubleClicked: (event) => {
            // Unhandled, the second click is an ordinary click, on release.
            if (event.button === Qt.LeftButton && typeof root.doubleTapAction === "function")
                root.doubleTapAction()
            else
                secondClick = true
        }
        onReleased: (event) => {
            if (!secondClick)
                return
            secondClick = false
            if (containsMouse)
                click(event)
        }
        onCanceled: secondClick = false
    }

    HoverHandler {
        id: hover
        cursorShape: root.interactive ? Qt.PointingHandCursor : undefined
    }

    // A row given the focus by code still opens on Enter or Space.
    Keys.onPressed: (event) => {
        if (!root.interactive)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            root.tapAction()
        }
    }

    Accessible.role: Accessible.Row
    Accessible.name: accessibleName
    Accessible.selected: selected
    Accessible.onPressAction: activate()
}
