import QtQuick
import Tessaron.Desk
import Tessaron.Workspace

// A link colour as a 10 px disc; no link is a hollow ring.
Rectangle {
    property string link: "none"
    readonly property var tint: WsLinks.colorOf(link)

    width: 10
    height: 10
    radius: 5
    color: tint !== undefined ? tint : "transparent"
    border.color: tint !== undefined ? tint : DeskPalette.textMuted
    border.width: tint !== undefined ? 0 : 1.3
}
