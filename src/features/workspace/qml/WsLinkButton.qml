import QtQuick
import Tessaron.Desk
import Tessaron.Workspace

// A pane's link colour; a click offers the others.
WsPopover {
    id: button
    objectName: "linkButton"

    property string link: "none"
    property var changed: link => {}

    readonly property string tooltipText: WsLinks.tooltipOf(link)

    controller: WsPopoverController {}
    panelWidth: 170
    maximumHeight: 460
    rightAligned: true
    content: WsLinkMenu {
        current: button.link
        pick: chosen => {
            button.controller.close()
            button.changed(chosen)
        }
    }

    DeskHover {
        objectName: "linkButtonSurface"
        width: 26
        height: 26
        radius: 8
        tooltip: button.tooltipText
        selected: button.controller.isOpen
        tapAction: () => button.controller.toggle()
        Item {
            WsLinkDot {
                objectName: "linkDot"
                anchors.centerIn: parent
                link: button.link
            }
        }
    }
}
