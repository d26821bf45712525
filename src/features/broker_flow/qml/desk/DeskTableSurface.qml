import QtQuick
import Tessaron.Desk

// The card a broker tool's table or state view fills, with an optional
// footer strip of 44 under a hairline.
//   DeskTableSurface { footer: Row { DeskButton { label: "Load more" } }; DeskTable { ... } }
DeskBrokerSurface {
    id: surface

    default property alias content: holder.data
    property Item footer: null

    clip: true

    Item {
        id: holder
        objectName: "deskTableSurfaceContent"
        width: surface.width
        height: surface.height - (surface.footer !== null ? 45 : 0)
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                child.width = Qt.binding(() => holder.width)
                child.height = Qt.binding(() => holder.height)
            }
        }
    }
    Rectangle {
        visible: surface.footer !== null
        y: holder.height
        width: surface.width
        height: 1
        color: DeskPalette.border
    }
    Item {
        id: strip
        objectName: "deskTableSurfaceFooter"
        visible: surface.footer !== null
        y: holder.height + 1
        width: surface.width
        height: 44
        data: surface.footer !== null ? [surface.footer] : []
    }
}
