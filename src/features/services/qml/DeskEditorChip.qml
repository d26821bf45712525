import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// A tool on the desk in the editor; a pinned one can be removed.
DeskHover {
    id: chip
    objectName: "deskEditorChip_" + (tool ? tool.title : "")
    property var tool: null
    property var removeAction: null
    readonly property bool removable: typeof removeAction === "function"

    width: row.implicitWidth + 18
    height: 28
    radius: 7
    color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
    hoverColor: removable ? (DeskPalette.isDark ? "#1FFFFFFF" : "#170F172A") : color
    tooltip: removable ? "Remove" : ""
    tapAction: removable ? removeAction : null
    Accessible.role: removable ? Accessible.Button : Accessible.StaticText
    Accessible.name: tool ? (removable ? "Remove " + tool.title : tool.title) : ""

    Row {
        id: row
        x: 9
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7
        DeskToolGlyph { tool: chip.tool; size: 15; anchors.verticalCenter: parent.verticalCenter }
        AppText { anchors.verticalCenter: parent.verticalCenter; text: chip.tool ? chip.tool.title : ""; style: DeskText.label.color(DeskPalette.text) }
        AppIcon { visible: chip.removable; anchors.verticalCenter: parent.verticalCenter; name: "x"; size: 12; color: DeskPalette.textMuted }
    }
}
