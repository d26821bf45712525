import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A page's icon: its tool's own picture or glyph when it came from a tool,
// else the fallback glyph.
Item {
    property var item: null
    property string glyph: "file-text"
    property real size: 16
    property color color: DeskPalette.textSecondary

    width: size
    height: size
    Image {
        anchors.fill: parent
        visible: source !== ""
        source: parent.item && parent.item.svgIcon ? parent.item.svgIcon : ""
        sourceSize: Qt.size(parent.size * 2, parent.size * 2)
        fillMode: Image.PreserveAspectFit
    }
    AppIcon {
        anchors.centerIn: parent
        visible: !(parent.item && parent.item.svgIcon)
        name: parent.item && parent.item.icon ? parent.item.icon : parent.glyph
        size: parent.size
        color: parent.color
    }
}
