import QtQuick
import Tessaron.Desk

// The filter column's placeholder while a tool's options load: three blocks
// of a heading bar over 4, 4 and 6 item bars; `groups` keeps the first ones.
Column {
    id: skeleton

    property int groups: 3

    Repeater {
        model: [4, 4, 6].slice(0, Math.max(0, skeleton.groups))
        delegate: Column {
            required property int modelData
            x: 16
            topPadding: 18
            bottomPadding: 4
            width: skeleton.width - 32
            DeskSkeleton {
                width: 70
                height: 9
                radius: 6
            }
            Item { width: 1; height: 12 }
            Repeater {
                model: modelData
                delegate: Column {
                    required property int index
                    DeskSkeleton {
                        width: 120 + (37 * index) % 90
                        height: 12
                        radius: 6
                    }
                    Item { width: 1; height: 12 }
                }
            }
        }
    }
}
