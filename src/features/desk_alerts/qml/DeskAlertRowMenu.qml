import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Desk

// The row menu of the alert tables at a window point: entries
// {label, icon, action, destructive}, null for a divider.
//   DeskAlertRowMenu { id: rowMenu }   ...   rowMenu.showAt(page, entries, point)
T.Popup {
    id: menu
    objectName: "deskAlertRowMenu"

    property var entries: []

    function showAt(host, shown, point) {
        parent = host.T.Overlay.overlay
        entries = shown
        x = Math.min(point.x, parent.width - implicitWidth - 8)
        y = Math.min(point.y, parent.height - implicitHeight - 8)
        open()
    }

    padding: 4
    modal: false
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    implicitWidth: 220
    implicitHeight: list.implicitHeight + 8
    background: Rectangle {
        radius: 8
        color: DeskPalette.surface
        border.color: DeskPalette.border
    }
    contentItem: Column {
        id: list
        Repeater {
            model: menu.entries
            delegate: Loader {
                required property var modelData
                width: list.width
                sourceComponent: modelData === null ? divider : entry
                Component {
                    id: divider
                    Item { height: 9; Rectangle { y: 4; width: parent.width; height: 1; color: DeskPalette.border } }
                }
                Component {
                    id: entry
                    DeskHover {
                        objectName: "deskAlertMenuEntry"
                        height: 32
                        radius: 6
                        Accessible.role: Accessible.MenuItem
                        Accessible.name: modelData.label
                        tapAction: () => { menu.close(); modelData.action() }
                        Row {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            readonly property color tone: modelData.destructive ? DeskPalette.loss : DeskPalette.text
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: modelData.icon; size: 14; color: parent.tone }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.label
                                textFormat: Text.PlainText
                                style: DeskText.body.color(parent.tone)
                            }
                        }
                    }
                }
            }
        }
    }
}
