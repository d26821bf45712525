import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Headline figures side by side in equal cells on the broker card surface,
// a divider between neighbours.
//   SmStatStrip { items: [ DeskStat { label: "Bought"; value: "Rs 1.2 Cr" }, DeskStat { ... } ] }
DeskBrokerSurface {
    id: strip

    property list<Item> items

    readonly property real cellWidth: items.length > 0 ? width / items.length : width
    readonly property real tallest: {
        let h = 0
        for (let i = 0; i < items.length; ++i)
            h = Math.max(h, items[i].implicitHeight)
        return h
    }

    implicitHeight: tallest + 28

    Repeater {
        model: strip.items.length
        Item {
            required property int index
            x: index * strip.cellWidth
            width: strip.cellWidth
            height: strip.height
            Component.onCompleted: {
                const item = strip.items[index]
                item.parent = this
                item.x = 16
                item.y = 14
                item.width = Qt.binding(() => width - 32)
            }
            Rectangle {
                visible: index > 0
                width: 1
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: 12
                anchors.bottomMargin: 12
                color: DeskPalette.hairline
            }
        }
    }
}
