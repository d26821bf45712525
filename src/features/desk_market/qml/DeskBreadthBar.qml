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
    Row {
        id: row
        anchors.fill: parent
        Repeater {
            model: bar.segments
            Item {
                required property var modelData
                width: (modelData.gapBefore ? 2 : 0)
                    + Math.max(bar.width - bar.gaps, 0) * modelData.flex / Math.max(bar.total, 1)
                height: row.height
                Rectangle {
                    objectName: "breadthSegment_" + parent.modelData.kind
                    x: parent.modelData.gapBefore ? 2 : 0
                    width: parent.width - x
                    height: parent.height
                    radius: 3
                    color: parent.modelData.kind === "up" ? DeskPalette.gain
                        : parent.modelData.kind === "down" ? DeskPalette.loss
                        : Qt.alpha(DeskPalette.neutral, 0.5)
                }
            }
        }
    }
}
