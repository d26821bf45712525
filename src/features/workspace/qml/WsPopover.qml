import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// A floating panel hanging from its anchor (the popover's children, drawn in
// place), above everything, kept inside the window; below the anchor unless
// there is more room above. Escape or a press outside both anchor and panel
// closes it; the anchor handles its own clicks (usually a toggle).
Item {
    id: popover

    property WsPopoverController controller: null
    property Component content: null
    property real panelWidth: 210
    property real maximumHeight: 460
    property bool rightAligned: false
    default property alias anchorData: anchorHolder.data
    readonly property alias panel: panel
    readonly property Item contentItem: loader.item

    implicitWidth: anchorHolder.childrenRect.width
    implicitHeight: anchorHolder.childrenRect.height

    Item {
        id: anchorHolder
        anchors.fill: parent
    }

    Connections {
        target: popover.controller
        function onNotified() { popover.follow() }
    }
    onControllerChanged: follow()
    Component.onDestruction: if (panel.opened) panel.close()

    function follow() {
        if (controller && controller.isOpen) {
            place()
            panel.open()
        } else if (panel.visible) {
            panel.close()
        }
    }

    property var placed: null
    function place() {
        const overlay = Overlay.overlay
        if (!overlay || width <= 0 && height <= 0 && !(controller && controller.at)) {
            placed = null
            return
        }
        const box = anchorHolder.mapToItem(overlay, 0, 0, width, height)
        const at = controller ? controller.at : null
        const rect = at ? Qt.rect(box.x + at.x, box.y + at.y, 0, 0) : box
        placed = WsPopoverMath.place(rect, overlay.width, overlay.height, panelWidth, maximumHeight, rightAligned,
                                     at !== null)
    }

    Popup {
        id: panel
        objectName: "wsPopoverPanel"
        parent: Overlay.overlay
        closePolicy: Popup.CloseOnPressOutside
        focus: true
        padding: 0
        margins: -1
        readonly property real wantedHeight: Math.min(loader.item ? loader.item.implicitHeight : 0,
                                                      popover.placed ? popover.placed.maxHeight : 0)
        width: popover.placed ? popover.placed.width : popover.panelWidth
        height: wantedHeight
        x: popover.placed ? popover.placed.x : 0
        y: !popover.placed ? 0 : popover.placed.below ? popover.placed.edge : popover.placed.edge - height
        onClosed: if (popover.controller && popover.controller.isOpen) popover.controller.dismissed()

        background: Item {
            BoxShadow {
                anchors.fill: parent
                radius: 12
                color: Qt.rgba(0, 0, 0, DeskPalette.isDark ? 0.5 : 0.16)
                blur: 28
                offsetY: 10
            }
            DeskShape {
                anchors.fill: parent
                radius: 12
                color: DeskPalette.surface
                borderColor: DeskPalette.border
                borderWidth: 1
            }
        }
        contentItem: FocusScope {
            clip: true
            focus: true
            Keys.onEscapePressed: popover.controller.close()
            Loader {
                id: loader
                width: parent.width
                height: parent.height
                active: panel.visible
                sourceComponent: popover.content
                focus: true
            }
        }
    }
}
