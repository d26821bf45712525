import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A titled card of form rows: the children are the rows, stacked at the
// card's width with a divider before every row but the first. The header
// (title, caption and an add button at the right) shows only when there is
// a title or an add button.
//   DeskFormGroup { title: "Trade"; caption: "Prices in Rs"
//                   addButton: DeskFormAddButton { label: "Add leg"; tapAction: () => {} }
//                   DeskFormRow { label: "Symbol"; DeskFormField { } }
//                   DeskFormRow { label: "Qty"; DeskFormField { numeric: true } } }
Item {
    id: group

    property string title
    property string caption
    property Item addButton: null
    default property alias rows: rowColumn.data

    readonly property bool hasHeader: title.length > 0 || addButton !== null
    // The rows that show, in order, as the column lays them out (it skips
    // hidden and empty items such as a Repeater); dividers go before all but
    // the first.
    readonly property var shownRows: {
        const shown = []
        for (let i = 0; i < rowColumn.children.length; ++i) {
            const child = rowColumn.children[i]
            if (child.visible && child.width > 0 && child.height > 0)
                shown.push(child)
        }
        return shown
    }

    implicitWidth: Math.max(hasHeader ? header.implicitWidth : 0, rowColumn.implicitWidth + 2)
    implicitHeight: card.y + card.height

    Item {
        id: header
        objectName: "deskFormGroupHeader"
        x: 4
        width: group.width - 4
        height: 26
        visible: group.hasHeader
        implicitWidth: titles.implicitWidth + (group.addButton !== null ? 8 + group.addButton.width : 0)

        Row {
            id: titles
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - (group.addButton !== null ? group.addButton.width + 8 : 0))
            spacing: 8

            AppText {
                objectName: "deskFormGroupTitle"
                anchors.verticalCenter: parent.verticalCenter
                visible: group.title.length > 0
                text: group.title
                style: DeskText.title
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            AppText {
                objectName: "deskFormGroupCaption"
                anchors.verticalCenter: parent.verticalCenter
                visible: group.caption.length > 0
                text: group.caption
                style: DeskText.caption
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Item {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: group.addButton !== null ? group.addButton.width : 0
            height: group.addButton !== null ? group.addButton.height : 0
            children: group.addButton !== null ? [group.addButton] : []
        }
    }

    DeskSurface {
        id: card
        objectName: "deskFormGroupCard"
        y: group.hasHeader ? header.height + 8 : 0
        width: group.width
        height: rowColumn.height + 2
        radius: 12
        borderWidth: 1
        shadowStrength: DeskPalette.isDark ? 0 : 0.5

        // Inside the 1-pixel outline; one pixel between rows for the divider.
        Column {
            id: rowColumn
            x: 1
            y: 1
            width: card.width - 2
            spacing: 1

            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(() => rowColumn.width)
            }
        }

        Repeater {
            model: group.shownRows.slice(1)

            Rectangle {
                objectName: "deskFormGroupDivider"
                x: 1 + 14
                y: modelData.y
                width: card.width - 2 - 28
                height: 1
                color: DeskPalette.hairline
            }
        }
    }
}
