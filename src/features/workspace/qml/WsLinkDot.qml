import QtQuick
import Tessaron.Desk

// A link colour as a 10 px disc; no link is a hollow ring.
Rectangle {
    property string link: "none"
    readonly property var tints: ({ green: "#22c55e", blue: "#3b82f6", purple: "#a855f7", orange: "#f97316" })
    readonly property var tint: tints[link]

    width: 10
    height: 10
    radius: 5
    color: tint !== undefined ? tint : "transparent"
    border.color: tint !== undefined ? tint : DeskPalette.textMuted
    border.width: tint !== undefined ? 0 : 1.3
}
