import QtQuick
import Tessaron.Workspace

// A layout's standard arrangement: each pane a rounded block, `gap` apart.
Item {
    id: glyph

    property string layout: "grid4"
    property color color: "grey"
    property real gap: 1.6
    property real cornerRadius: 1.6

    Repeater {
        model: WsSplitMath.glyph(glyph.layout, glyph.width > 0 ? glyph.gap / glyph.width : 0)
        delegate: Rectangle {
            required property var modelData
            x: modelData.x * glyph.width
            y: modelData.y * glyph.height
            width: modelData.w * glyph.width
            height: modelData.h * glyph.height
            radius: glyph.cornerRadius
            color: glyph.color
        }
    }
}
