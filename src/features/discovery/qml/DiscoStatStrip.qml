import QtQuick
import Tessaron.Desk

// A strip of stats sharing the width equally, 1-pixel dividers between them,
// every stat as tall as the tallest.
Rectangle {
    id: strip

    default property alias content: row.data

    readonly property var shownItems: {
        const out = []
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i]
            if (child.visible && !(child instanceof Repeater))
                out.push(child)
        }
        return out
    }
    readonly property real gap: 24
    readonly property real share: shownItems.length > 0 ? (row.width - gap * (shownItems.length - 1)) / shownItems.length : 0
    readonly property real tallest: Math.max(0, ...shownItems.map(c => c.implicitHeight))

    function place() {
        for (const child of shownItems) {
            child.width = share
            child.height = tallest
        }
    }
    onShareChanged: place()
    onTallestChanged: place()
    onShownItemsChanged: place()

    implicitHeight: tallest + 24
    radius: 12
    color: DeskPalette.surface
    border.width: 1
    border.color: DeskPalette.border

    Row {
        id: row
        x: 16
        y: 12
        width: strip.width - 32
        height: strip.tallest
        spacing: strip.gap
    }
    Repeater {
        model: Math.max(0, strip.shownItems.length - 1)
        delegate: Rectangle {
            required property int index
            x: 16 + (index + 1) * strip.share + index * strip.gap + strip.gap / 2
            y: 12
            width: 1
            height: strip.tallest
            color: DeskPalette.border
        }
    }
}
