import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A tool's icon at a small square size: its picture when it has one, else its glyph.
Item {
    id: glyph
    property var tool: null
    property real size: 18
    width: size
    height: size
    Image {
        anchors.fill: parent
        visible: glyph.tool !== null && glyph.tool.svgIcon !== ""
        source: glyph.tool ? glyph.tool.svgIcon : ""
        sourceSize: Qt.size(glyph.size * 2, glyph.size * 2)
        fillMode: Image.PreserveAspectFit
    }
    AppIcon {
        anchors.centerIn: parent
        visible: glyph.tool !== null && glyph.tool.svgIcon === ""
        name: glyph.tool ? glyph.tool.icon : ""
        size: glyph.size
        color: AppColors.iconColor
    }
}
