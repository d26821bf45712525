import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// One tile of a pane's start page.
DeskHover {
    id: tile
    objectName: "tile_" + label

    property string label
    property string glyph: "file-text"
    property var item: null
    property var action: null

    width: 104
    height: 82
    radius: 10
    accessibleName: label
    tapAction: () => tile.action()

    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 9
        WsPageIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            item: tile.item
            glyph: tile.glyph
            size: 22
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.label
            maximumLineCount: 1
            elide: Text.ElideRight
            style: DeskText.label.weight(500)
        }
    }
}
