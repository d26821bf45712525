import QtQuick
import Tessaron.Desk
import Tessaron.DeskMarket

// A thin bar of advancers, unchanged and decliners in proportion; a bare
// track when every count is 0.
//   DeskBreadthBar { width: 200; up: 212; flat: 18; down: 45 }
Item {
    id: bar

    property int up: 0
    property int flat: 0
    property int down: 0

    readonly property var segments: DeskMarket.breadthSegments(up, flat, down)
    readonly property real gaps: {
        let total = 0
        for (const s of segments)
            total += s.gapBefore ? 2 : 0
        return total
    }
    readonly property int total: Math.max(up, 0) + Math.max(flat, 0) + Math.max(down, 0)

    implicitHeight: 6

    Rectangle {
        anchors.fill: parent
        radius: 3
        visible: bar.segments.length === 0
        color: DeskPalette.hairline
    }
    // Three slots (a segment a kind at most), each at the sum of the widths
    // before it: a live tick moves the segments in place, neither making them
    // anew nor leaving a positioner to move them while the frame is being
    // prepared (which would ask for another frame). The slots stay when a
    // count comes or goes, as when the three counts arrive one after another.
    Repeater {
        objectName: "breadthSlots"
        model: 3
        Item {
            id: segment
            required property int index
            readonly property var modelData: bar.segments[index] ?? ({})
            visible: index < bar.segments.length
            x: bar.offsetOf(index)
            width: bar.widthOf(index)
            height: bar.height
            Rectangle {
                objectName: "breadthSegment_" + segment.modelData.kind
                x: segment.modelData.gapBefore ? 2 : 0
                width: parent.width - x
                height: parent.height
                radius: 3
                color: segment.modelData.kind === "up" ? DeskPalette.gain
                    : segment.modelData.kind === "down" ? DeskPalette.loss
                    : Qt.alpha(DeskPalette.neutral, 0.5)
            }
        }
    }

    function widthOf(index) {
        const s = segments[index]
        return s ? (s.gapBefore ? 2 : 0) + Math.max(width - gaps, 0) * s.flex / Math.max(total, 1) : 0
    }
    function offsetOf(index) {
        let x = 0
        for (let i = 0; i < index; ++i)
            x += widthOf(i)
        return x
    }
}
