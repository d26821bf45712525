import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// The mark of a big spike (the "Big spikes" icon), explained on hover.
AppIcon {
    id: hot
    name: "flame"
    size: 12
    color: DeskPalette.amber
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.text: "5\u00d7 or more"
    ToolTip.delay: 300
}
