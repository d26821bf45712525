import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One row of SortableUniversalTable: the texts of the row shown at
// `position`, each centred in its column's share.
Rectangle {
    id: row

    required property Item table // the SortableUniversalTable
    required property int position
    required property var cells
    required property var texts
    // The current row of the focused rows, ringed.
    property bool current: false

    objectName: "row" + position
    Accessible.role: Accessible.Row
    Accessible.name: table.spokenRow(texts)
    Accessible.selected: current
    width: table.width
    height: table.rowHeight
    color: table.rowColor !== undefined && table.rowColor !== null ? table.rowColor
        : position % 2 === 0 ? AppColors.surface : AppColors.container

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppColors.divider
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.table.rowTap(row.position, row.cells)
    }

    KitFocusRing { anchors.fill: parent; anchors.margins: 1; shown: row.current }

    Row {
        x: DesignMetrics.w(4)
        y: DesignMetrics.w(10)
        width: parent.width - x
        height: parent.height - 1 - 2 * DesignMetrics.w(10)

        Repeater {
            model: row.table.headers.length

            Item {
                id: cell

                required property int index
                readonly property Component builder: row.table.cellBuilders[index] ?? null
                readonly property string text: row.texts[index]

                width: row.table.columnShares[index] * (row.width - DesignMetrics.w(4))
                height: parent.height

                AppText {
                    visible: !cell.builder
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width)
                    text: cell.text
                    // Figures at one width so a column's digits line up.
                    style: AppTextStyle.text12SemiBold.tabular
                    color: row.table.columnTextColors[cell.index] ?? AppColors.textPrimary
                    horizontalAlignment: row.table.alignments[cell.index]
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    // Cells hold server texts (symbols, broker names): never markup.
                    textFormat: Text.PlainText
                }

                Loader {
                    active: !!cell.builder
                    sourceComponent: cell.builder
                    anchors.centerIn: parent
                    width: item ? Math.min(item.implicitWidth, parent.width) : 0
                    // The page's component gets the cell through whichever of
                    // position, column and text it declares.
                    onLoaded: {
                        if ("position" in item)
                            item.position = Qt.binding(() => row.position)
                        if ("column" in item)
                            item.column = cell.index
                        if ("text" in item)
                            item.text = Qt.binding(() => cell.text)
                    }
                }
            }
        }
    }
}
