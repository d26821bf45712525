import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A tool's icon tile: the colour's soft tint behind the icon (or a picture),
// in the size its parent gives (32 by 32 in the tool header).
//   DeskToolIcon { icon: "trophy" }
DeskShape {
    id: tile

    property string icon: ""
    property url source: "" // a picture drawn instead of the icon
    property color accent: DeskPalette.brandGreen

    implicitWidth: 32
    implicitHeight: 32
    radius: 8
    color: Qt.rgba(accent.r, accent.g, accent.b, DeskPalette.isDark ? 0.18 : 0.12)

    Image {
        objectName: "toolIconPicture"
        anchors.centerIn: parent
        visible: tile.source.toString() !== ""
        source: tile.source
        sourceSize.width: 17
        sourceSize.height: 17
    }

    AppIcon {
        objectName: "toolIconGlyph"
        anchors.centerIn: parent
        visible: tile.source.toString() === "" && tile.icon !== ""
        name: tile.icon
        size: 17
        color: tile.accent
    }
}
