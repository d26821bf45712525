import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// One header cell in its column's box: the label, and on the sorted column
// (when it can sort) a chevron before the label of a right-aligned numeric
// column, after it otherwise. Sortable cells react to clicks.
Item {
    id: cell

    property string label
    property string tooltip
    property bool numeric: false
    property bool sortable: false
    property bool active: false
    property bool ascending: false

    signal clicked()

    readonly property bool showsMark: sortable && active
    readonly property real padding: sortable ? 2 : 0

    height: parent ? parent.height : 32

    TableHover {
        id: surface
        objectName: "headerCellSurface"
        anchors.verticalCenter: parent.verticalCenter
        x: cell.numeric ? cell.width - width : 0
        width: Math.min(labelRow.width + 2 * horizontalPadding, cell.width)
        height: labelRow.height + 2 * verticalPadding
        radius: 4
        horizontalPadding: cell.padding
        verticalPadding: cell.sortable ? 4 : 0
        interactive: cell.sortable
        tooltip: cell.tooltip
        onClicked: cell.clicked()

        // Label and mark side by side, as wide as they need.
        Item {
            id: labelRow
            readonly property real markSpace: mark.visible ? mark.width + 2 : 0
            width: labelText.width + markSpace
            height: Math.max(labelText.height, mark.visible ? mark.height : 0)

            AppText {
                id: labelText
                objectName: "headerLabel"
                anchors.verticalCenter: parent.verticalCenter
                x: cell.numeric ? labelRow.markSpace : 0
                width: Math.max(Math.min(implicitWidth, cell.width - 2 * cell.padding - labelRow.markSpace), 0)
                text: cell.label
                style: cell.active ? DeskText.overline.semiBold.color(DeskPalette.text) : DeskText.overline
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
            AppIcon {
                id: mark
                objectName: "sortMark"
                anchors.verticalCenter: parent.verticalCenter
                x: cell.numeric ? 0 : labelText.width + 2
                visible: cell.showsMark
                name: cell.ascending ? "chevron-up" : "chevron-down"
                size: 12
                color: DeskPalette.textSecondary
            }
        }
    }
}
