import QtQuick
import QtQuick.Controls

// The pointer watcher a scan cell makes when its column has a tooltipOf: the
// cell's `hint` on hover. Made only for such columns, since a hover handler
// and a tooltip in every cell were a good part of a table's first show.
Item {
    objectName: "cellHint"
    anchors.fill: parent
    readonly property string hint: parent ? parent.hint : ""
    readonly property bool hovered: hover.hovered
    readonly property bool tipShown: ToolTip.visible
    readonly property string tipText: ToolTip.text
    HoverHandler { id: hover; enabled: parent.hint.length > 0 }
    ToolTip.visible: hover.hovered && hint.length > 0
    ToolTip.text: hint
    ToolTip.delay: 500
}
