import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// A pane's title, with the pane's picker opening under it: a leading icon
// when given, the title cut to the room, a chevron; drawn pressed while the
// picker is open. A click toggles the picker.
WsPopover {
    id: button
    objectName: "paneTitleButton"

    property string title: ""
    property Component icon: null
    property real radius: 8
    // What the title needs on one line, for panes that size the button by it.
    readonly property real titleWidth: Math.ceil(metrics.advanceWidth)

    Layout.preferredHeight: 26

    TextMetrics {
        id: metrics
        text: button.title
        font: DeskText.label.weight(600).font
    }

    DeskHover {
        width: button.width
        height: 26
        radius: button.radius
        selected: button.controller ? button.controller.isOpen : false
        accessibleName: button.title
        tapAction: () => button.controller.toggle()
        Item {
            Row {
                x: 6
                height: parent.height
                spacing: button.icon ? 7 : 6
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    active: button.icon !== null
                    visible: active
                    sourceComponent: button.icon
                }
                AppText {
                    objectName: "paneTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(0, button.width - (button.icon ? 50 : 30)))
                    text: button.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.label.weight(600).color(DeskPalette.text)
                }
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: 12
                    color: DeskPalette.textMuted
                }
            }
        }
    }
}
