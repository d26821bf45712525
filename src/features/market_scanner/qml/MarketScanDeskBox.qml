import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Desk

// A boxed section of the inspector: its title, an optional trailing text
// and the content under them.
Rectangle {
    id: box

    property string title
    property string trailingText
    default property alias content: holder.data

    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: DeskPalette.border

    Column {
        id: column
        x: 12
        y: 10
        width: box.width - 24
        spacing: 8
        Item {
            width: (parent ? parent.width : 0)
            height: boxTitle.implicitHeight
            AppText {
                id: boxTitle
                text: box.title
                style: DeskText.overline
            }
            AppText {
                objectName: "boxTrailing"
                anchors.right: parent.right
                width: Math.min(implicitWidth, (parent ? parent.width : 0) - boxTitle.implicitWidth - 8)
                horizontalAlignment: Text.AlignRight
                text: box.trailingText
                style: DeskText.caption
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Item {
            id: holder
            width: (parent ? parent.width : 0)
            height: childrenRect.height
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(() => holder.width)
            }
        }
    }
}
