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
    // The same insets as DeskCellBox's, on the sides that meet another
    // column, so that a figure stays under its header and clear of the next.
    readonly property real leadInset: x > 0.5 ? 6 : 0
    readonly property real trailInset: parent && x + width < parent.width - 0.5 ? 6 : 0
    readonly property real innerWidth: Math.max(width - leadInset - trailInset, 0)

    height: parent ? parent.height : 32

    DeskHover {
        id: surface
        objectName: "headerCellSurface"
        anchors.verticalCenter: parent.verticalCenter
        x: cell.numeric ? cell.width - cell.trailInset - width : cell.leadInset
        width: Math.min(implicitWidth, cell.innerWidth)
        height: implicitHeight
        radius: 4
        horizontalPadding: cell.padding
        verticalPadding: cell.sortable ? 4 : 0
        tapAction: cell.sortable ? () => cell.clicked() : null
        tooltip: cell.tooltip
        accessibleRole: Accessible.ColumnHeader
        accessibleName: cell.label

        // Label and mark side by side, as wide as they need.
        Item {
            id: labelRow
            readonly property real markSpace: mark.visible ? mark.width + 2 : 0
            implicitWidth: labelText.width + markSpace
            implicitHeight: Math.max(labelText.height, mark.visible ? mark.height : 0)

            AppText {
                id: labelText
                objectName: "headerLabel"
                anchors.verticalCenter: parent.verticalCenter
                x: cell.numeric ? labelRow.markSpace : 0
                width: Math.max(Math.min(implicitWidth, cell.innerWidth - 2 * cell.padding - labelRow.markSpace), 0)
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
