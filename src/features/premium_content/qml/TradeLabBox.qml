import QtQuick
import Tessaron.Desk

// The tinted rounded box the setup blocks are drawn on.
Rectangle {
    radius: 10
    color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
    readonly property color divider: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
}
