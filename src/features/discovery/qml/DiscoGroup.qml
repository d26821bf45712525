import QtQuick
import Tessaron.Desk

// A bordered box of stacked children with hairlines between them.
Rectangle {
    id: group

    default property alias content: stack.data
    property real inner: 0

    implicitHeight: stack.implicitHeight + 2
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: DeskPalette.border

    Column {
        id: stack
        x: group.inner + 1
        y: 1
        width: group.width - 2 * group.inner - 2
    }
    // The dividers between consecutive visible children.
    Repeater {
        model: stack.children.length
        delegate: Rectangle {
            required property int index
            readonly property Item above: stack.children[index]
            visible: index > 0 && above && above.visible && above.y > 0
            x: 1
            y: above ? above.y + 1 : 0
            width: group.width - 2
            height: 1
            color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.08)
        }
    }
}
