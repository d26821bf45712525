import QtQuick
import Tessaron.Desk

// Counts as one bar of coloured segments in proportion (zero counts take no
// room); all zero, a faint strip. DeskSplitBarC { segments: [{ label: "Up", count: 3, color: DeskPalette.gain }] }
Item {
    id: split

    property var segments: []

    readonly property var shown: segments.filter(s => s.count > 0)
    readonly property real total: shown.reduce((sum, s) => sum + s.count, 0)

    implicitHeight: 6

    Rectangle {
        visible: split.total <= 0
        anchors.fill: parent
        radius: 3
        color: DeskControls.neutralFill
    }
    Row {
        id: segmentRow
        visible: split.total > 0
        anchors.fill: parent
        Repeater {
            model: split.shown
            delegate: Item {
                required property var modelData
                width: split.width * modelData.count / split.total
                height: split.height
                Rectangle {
                    objectName: "segment"
                    width: Math.max(parent.width - 2, 0)
                    height: parent.height
                    radius: 3
                    color: modelData.color
                }
            }
        }
    }
}
