import QtQuick
import Tessaron.Core
import Tessaron.Desk

// An information icon in the results header whose text shows on hover.
DeskHover {
    id: note

    property string text
    property string icon: "info"

    tooltip: text
    radius: 6
    padding: 4

    AppIcon {
        name: note.icon
        size: 15
        color: DeskPalette.textMuted
    }
}
