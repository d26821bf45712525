import QtQuick
import Tessaron.Core
import Tessaron.Kit

// A single choice among option texts, each a CustomCheckbox; the one equal to
// `selected` is marked (none when no option equals it). A tap reports its
// option (onChanged), also when it is already selected. Without `wrap` the
// boxes stand in one row, `spacing` apart; with it they flow into further
// lines when the width runs out, `spacing` apart across and 8h apart down.
Item {
    id: group

    property var options: []
    property string selected
    property real spacing: 0
    property bool wrap: false
    signal changed(string option)

    readonly property real runSpacing: DesignMetrics.w(8)

    // Places the boxes. The implicit width is always that of one row, so a
    // group nobody narrows stays one row; a narrower width wraps it.
    function relayout() {
        const lines = []
        let line = {boxes: [], width: 0, height: 0}
        let rowWidth = 0
        for (let i = 0; i < boxes.count; ++i) {
            const box = boxes.itemAt(i)
            if (!box)
                continue
            rowWidth += (i > 0 ? spacing : 0) + box.implicitWidth
            const x = line.boxes.length > 0 ? line.width + spacing : 0
            if (wrap && line.boxes.length > 0 && x + box.implicitWidth > width) {
                lines.push(line)
                line = {boxes: [], width: 0, height: 0}
            }
            box.x = line.boxes.length > 0 ? line.width + spacing : 0
            box.width = wrap ? Math.min(box.implicitWidth, width) : box.implicitWidth
            line.boxes.push(box)
            line.width = box.x + box.width
            line.height = Math.max(line.height, box.implicitHeight)
        }
        lines.push(line)

        let y = 0
        for (const each of lines) {
            // A row centres its boxes across; wrapped lines start at their top.
            for (const box of each.boxes)
                box.y = wrap ? y : y + (each.height - box.implicitHeight) / 2
            y += each.height + runSpacing
        }
        implicitWidth = rowWidth
        implicitHeight = Math.max(0, y - runSpacing)
    }

    onWidthChanged: relayout()
    onSpacingChanged: relayout()
    onWrapChanged: relayout()

    Repeater {
        id: boxes
        model: group.options
        onItemAdded: group.relayout()
        onItemRemoved: group.relayout()

        CustomCheckbox {
            required property string modelData
            label: modelData
            selected: modelData === group.selected
            onTap: group.changed(modelData)
            onImplicitWidthChanged: group.relayout()
            onImplicitHeightChanged: group.relayout()
        }
    }
}
