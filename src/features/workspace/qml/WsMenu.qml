import QtQuick
import Tessaron.Desk
import Tessaron.Workspace

// The menu list of a popover. Each entry is {label, icon, link, selected,
// enabled, action}, or null for a divider. It scrolls when taller than its
// panel.
Flickable {
    id: menu
    objectName: "wsMenu"

    property var entries: []

    implicitHeight: column.implicitHeight + 10
    contentHeight: column.implicitHeight + 10
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        x: 5
        y: 5
        width: menu.width - 10
        Repeater {
            model: menu.entries
            delegate: Loader {
                required property var modelData
                width: column.width
                sourceComponent: modelData ? itemComponent : dividerComponent
                Component {
                    id: itemComponent
                    WsMenuItem {
                        label: modelData.label
                        icon: modelData.icon ?? ""
                        link: modelData.link ?? ""
                        isSelected: modelData.selected === true
                        enabled: modelData.enabled !== false
                        action: modelData.action ?? null
                    }
                }
                Component {
                    id: dividerComponent
                    Item {
                        objectName: "menuDivider"
                        height: 9
                        Rectangle {
                            x: 8
                            y: 4
                            width: parent.width - 16
                            height: 1
                            color: DeskPalette.hairline
                        }
                    }
                }
            }
        }
    }
}
