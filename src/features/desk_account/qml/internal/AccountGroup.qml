import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A card of AccountRows with an optional overline title; each row after the
// first shows a hairline above itself.
Column {
    id: group

    property string title
    default property alias rows: card.data

    spacing: 7

    AppText {
        objectName: "groupTitle"
        visible: group.title.length > 0
        x: 16
        width: group.width - 32
        text: group.title
        style: DeskText.overline.weight(600).color(DeskPalette.textSecondary)
    }

    DeskSurface {
        width: group.width
        height: card.implicitHeight
        radius: 12
        color: DeskPalette.surface
        borderColor: DeskPalette.border
        borderWidth: 1
        shadowStrength: DeskPalette.isDark ? 0 : 0.4

        Column {
            id: card
            objectName: "groupRows"
            width: parent.width
        }
    }
}
