import QtQuick
import Tessaron.Workspace

// A pane header's "More" button and its menu; `entries(close)` gives the
// menu's entries, each action closing the menu first.
WsPopover {
    id: button

    property var entries: close => []

    controller: WsPopoverController {}
    panelWidth: 210
    maximumHeight: 460
    rightAligned: true
    content: WsMenu {
        entries: button.entries(() => button.controller.close())
    }

    WsHeaderButton {
        objectName: "paneMenuButton"
        icon: "ellipsis"
        tooltip: "More"
        active: button.controller.isOpen
        pressAction: () => button.controller.toggle()
    }
}
