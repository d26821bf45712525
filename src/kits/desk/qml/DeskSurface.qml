import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A desktop surface: the rounded-superellipse outline (DeskShape) filled, with
// an optional side, raised by the desk shadow of the given strength (0 draws
// none). Children are laid over the surface:
//   DeskSurface { radius: 10; borderWidth: 1; shadowStrength: 0.6; AppText { ... } }
Item {
    id: surface

    property real radius: 10
    property color color: DeskPalette.surface
    property color borderColor: DeskPalette.border
    property real borderWidth: 0
    property real shadowStrength: 0
    default property alias content: contents.data

    Repeater {
        model: surface.shadowStrength > 0 ? Desk.shadow(DeskPalette.isDark, surface.shadowStrength) : []
        BoxShadow {
            anchors.fill: parent
            radius: surface.radius
            color: modelData.color
            blur: modelData.blur
            spread: modelData.spread
            offsetX: modelData.offsetX
            offsetY: modelData.offsetY
        }
    }

    DeskShape {
        anchors.fill: parent
        radius: surface.radius
        color: surface.color
        borderColor: surface.borderColor
        borderWidth: surface.borderWidth
    }

    Item {
        id: contents
        anchors.fill: parent
    }
}
