import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A titled card of a trade tool's form: the title row (with an optional view
// at its right) above a panel whose rows are divided by faint lines.
//   DeskFormSection { title: "Buy"; DeskToolFormRow { ... } DeskToolFormRow { ... } }
Column {
    id: root

    property string title
    property Item trailing: null
    default property alias rows: rowColumn.data

    spacing: 7

    Item {
        width: root.width
        height: 20
        AppText {
            anchors.left: parent.left
            anchors.right: trailingHolder.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            style: DeskText.title.size(13).color(DeskPalette.textSecondary)
            elide: Text.ElideRight
        }
        Item {
            id: trailingHolder
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: root.trailing ? root.trailing.width : 0
            height: root.trailing ? root.trailing.height : 0
            children: root.trailing ? [root.trailing] : []
        }
    }

    DeskPanel {
        width: root.width
        padding: 0
        Item {
            width: parent ? parent.width : 0
            height: rowColumn.height
            implicitHeight: rowColumn.height
            Column {
                id: rowColumn
                width: parent.width
                function stretch() {
                    for (let i = 0; i < children.length; ++i)
                        children[i].width = width
                }
                onChildrenChanged: stretch()
                onWidthChanged: stretch()
            }
            // Rows that take space (a repeater itself takes none).
            readonly property var shownRows: {
                rowColumn.height // re-read when rows come or go
                return Array.from(rowColumn.children).filter(c => c.visible && c.height > 0)
            }
            Repeater {
                model: Math.max(0, parent.shownRows.length - 1)
                Rectangle {
                    required property int index
                    readonly property Item below: parent.shownRows[index + 1] ?? null
                    y: below ? below.y : 0
                    width: rowColumn.width
                    height: 1
                    color: DeskPalette.hairline
                }
            }
        }
    }
}
