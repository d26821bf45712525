import QtQuick
import QtQuick.Controls
import Tessaron.Desk

// The clickable surface of every desk row, tile, chip and button: hover,
// press, focus and selection tints and keyboard activation. The first child is
// the content, laid out inside the padding; the surface takes its size.
//   DeskHover { radius: 8; padding: 8; tapAction: () => open(); AppText { ... } }
// Actions are functions; without tapAction the surface is not interactive
// (no hover tint, no focus, no click cursor) yet double and secondary clicks
// still reach their actions. secondaryTapAction gets the click's position.
// Assistive technology reads accessibleName (a control sets it to its label),
// else the tooltip (then a description), and the role, checked and selected state given here
// (a DeskAccessibleControl: a bare Control would report no role at all).
DeskAccessibleControl {
    id: root

    default property alias content: holder.data
    property var tapAction: null
    property var doubleTapAction: null
    property var secondaryTapAction: null
    property real radius: 0
    property bool selected: false
    property var color: null // resting background; transparent when null
    property var hoverColor: null // the palette's hover when null
    property var selectedColor: null // the palette's selection tint when null
    property var pressedColor: null // the palette's pressed tint when null
    property string tooltip: ""
    property string accessibleName: ""
    property int accessibleRole: Accessible.Button
    property bool checkable: false
    property bool checked: false
    // What the ring is drawn over at the surface's edge: its own fill, unless
    // its content covers it (a switch's track). The ring stands out from it
    // and from the page around.
    property color ringBackdrop: backgroundColor
    property color ringColor: DeskControls.ringOn(ringBackdrop, DeskPalette.isDark)

    readonly property bool interactive: enabled && typeof tapAction === "function"
    // The drawn state: the pointer is over it, the primary button is down on
    // it, it shows a keyboard focus ring.
    readonly property bool hovering: hover.hovered
    readonly property bool pressing: interactive && mouse.pressed && (mouse.pressedButtons & Qt.LeftButton) !== 0
    readonly property bool focusShown: (interactive && visualFocus) || ringShown
    // Drawn with the ring while its container holds the focus for it (the
    // current row of a focused table, the chosen tab of a focused strip).
    property bool ringShown: false

    readonly property color backgroundColor: {
        if (selected)
            return selectedColor !== null ? selectedColor : DeskPalette.selected
        if (pressing)
            return pressedColor !== null ? pressedColor : DeskPalette.pressed
        if (interactive && (hovering || focusShown))
            return hoverColor !== null ? hoverColor : DeskPalette.hover
        return color !== null ? color : "transparent"
    }

    function activate() {
        if (interactive)
            tapAction()
    }

    // The style's Control gives these; the kit's base is the bare template.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: false
    focusPolicy: interactive ? Qt.TabFocus : Qt.NoFocus
    padding: 0

    contentItem: Item {
        id: holder
        // The content fills the padded area and gives the surface its size;
        // one that centres itself stays centred in a wider surface (a tab).
        readonly property Item first: children.length > 0 ? children[0] : null
        implicitWidth: first ? first.implicitWidth : 0
        implicitHeight: first ? first.implicitHeight : 0
        function place() {
            if (first)
                first.anchors.fill = first.anchors.centerIn ? undefined : holder
        }
        onFirstChanged: place()
    }
    // A child's own anchors are bound only once the whole surface is made.
    Component.onCompleted: holder.place()

    // Above the content, which may fill the whole surface, and inside its
    // bounds, so that a clipping list or row keeps all of it.
    readonly property Item ring: Rectangle {
        objectName: "deskFocusRing"
        parent: root
        anchors.fill: parent
        z: 1
        radius: root.radius
        color: "transparent"
        border.width: 2
        border.color: root.focusShown ? root.ringColor : "transparent"
        Behavior on border.color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }
    }

    background: Rectangle {
        radius: root.radius
        color: root.backgroundColor

        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }

        // The whole area takes pointer input, also where the content is
        // transparent; the content's own controls still come first.
        MouseArea {
            id: mouse
            anchors.fill: parent
            // A surface with no action lets clicks through to what is under it.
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
    }

    Keys.onPressed: (event) => {
        if (!root.interactive)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            root.tapAction()
        }
    }

    Accessible.role: accessibleRole
    Accessible.name: accessibleName !== "" ? accessibleName : tooltip
    Accessible.description: accessibleName !== "" ? tooltip : ""
    Accessible.selected: selected
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: activate()

    ToolTip.text: tooltip
    ToolTip.delay: 500
    ToolTip.visible: tooltip.length > 0 && hover.hovered
}
