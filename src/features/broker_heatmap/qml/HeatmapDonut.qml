import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A donut of slices [{value, colour, sliceLabel}] with a gap between them
// and each label at 55 % of the ring's radius.
Item {
    id: donut

    property var slices: []
    property real holeRadius: 32
    property real sliceRadius: 38
    property real gap: 1.5
    property int labelSize: 10

    readonly property real total: slices.reduce((sum, s) => sum + s.value, 0)
    readonly property real outer: holeRadius + sliceRadius

    onSlicesChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (donut.total <= 0)
                return
            const cx = width / 2
            const cy = height / 2
            const r = Math.min(donut.outer, Math.min(width, height) / 2)
            const inner = r * donut.holeRadius / donut.outer
            let start = -Math.PI / 2
            for (const s of donut.slices) {
                const sweep = s.value / donut.total * 2 * Math.PI
                const pad = donut.slices.length > 1 ? donut.gap / r : 0
                // A stroked arc: one slice of the whole still leaves the hole.
                ctx.beginPath()
                ctx.lineWidth = r - inner
                ctx.strokeStyle = s.colour
                ctx.arc(cx, cy, (r + inner) / 2, start + pad / 2, start + Math.max(sweep - pad / 2, pad / 2 + 0.001), false)
                ctx.stroke()
                start += sweep
            }
        }
    }
    // By count, so that other slices of as many relabel the labels in place.
    Repeater {
        model: donut.slices.length
        AppText {
            required property int index
            readonly property var modelData: donut.slices[index]
            readonly property real before: donut.slices.slice(0, index).reduce((sum, s) => sum + s.value, 0)
            readonly property real middle: -Math.PI / 2 + (before + modelData.value / 2) / Math.max(1, donut.total) * 2 * Math.PI
            readonly property real ring: Math.min(donut.outer, Math.min(donut.width, donut.height) / 2)
            readonly property real at: ring * donut.holeRadius / donut.outer + (ring - ring * donut.holeRadius / donut.outer) * 0.55
            visible: modelData.sliceLabel !== ""
            x: donut.width / 2 + Math.cos(middle) * at - width / 2
            y: donut.height / 2 + Math.sin(middle) * at - height / 2
            text: modelData.sliceLabel
            style: AppTextStyle.base.size(donut.labelSize).weight(700).color("#FFFFFF")
        }
    }
}
