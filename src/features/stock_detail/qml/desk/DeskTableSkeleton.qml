import QtQuick
import Tessaron.Desk

// A placeholder table: an empty header band, then twelve rows of bars whose
// widths follow the row and column, so the placeholder keeps its shape from
// one rebuild to the next. Anchored at the top; a short area cuts the lower
// rows off.
Item {
    id: skeleton
    objectName: "deskTableSkeleton"

    property int columns: 1
    readonly property int rows: 12
    readonly property color hairline: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
    readonly property real columnWidth: columns > 0 ? width / columns : 0

    function barWidth(row, column) { return 34 + 9 * ((7 * row + 13 * column) % 5) }

    clip: true

    Column {
        width: parent.width
        Item {
            width: parent.width
            height: 32
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: skeleton.hairline }
        }
        Repeater {
            model: skeleton.rows
            Item {
                id: line
                required property int index
                width: skeleton.width
                height: 40
                Repeater {
                    model: skeleton.columns
                    Item {
                        required property int index
                        x: index * skeleton.columnWidth
                        width: skeleton.columnWidth
                        height: line.height
                        DeskSkeleton {
                            objectName: "tableSkeletonBar"
                            x: parent.index === 0 ? 12 : parent.width - width - 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: skeleton.barWidth(line.index, parent.index)
                            height: 10
                            radius: 6
                        }
                    }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: skeleton.hairline }
            }
        }
    }
}
