import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Striped rows of formatted market values whose change columns are coloured
// by their sign (0 counts as rising), each row a tap target; as tall as its
// content. Give it its width.
Column {
    id: tableRoot

    property list<string> headers
    property var rows: []
    property real rowHeight: 44
    property var headerPadding: ({ left: 12, right: 12, top: 10, bottom: 10 })
    property var rowPadding: ({ left: 12, right: 12, top: 0, bottom: 0 })
    // One Text alignment per header, else first left and the others right.
    property var columnAlignments: []
    // Columns whose texts take the gain or loss colour of their sign.
    property list<int> signColumns

    readonly property var alignments: cellModel.alignments
    // Column index to its width share (1 when missing).
    property var columnFlex: ({})
    readonly property real columnShare: headers.length > 0 ? 1 / headers.length : 0
    readonly property var columnShares: {
        const flex = tableRoot.headers.map((header, c) => tableRoot.columnFlex[c] ?? 1)
        const total = flex.reduce((sum, f) => sum + f, 0)
        return flex.map(f => total > 0 ? f / total : 0)
    }
    // Figures at one width so a column's digits line up.
    readonly property font signedFont: AppTextStyle.text12Medium.poppins.size(DesignMetrics.sp(12)).tabular.font
    readonly property font plainFont: AppTextStyle.text12Regular.tabular.font

    // position: the row's index in `rows`.
    signal rowTap(int position)

    function colourOf(column, text) {
        if (!signColumns.includes(column))
            return undefined
        switch (cellModel.signOf(text)) {
        case CellSigns.CellSign.rising: return AppColors.gain
        case CellSigns.CellSign.falling: return AppColors.loss
        }
        return undefined
    }

    TableRowsModel {
        id: cellModel
        headers: tableRoot.headers
        rows: tableRoot.rows
        columnAlignments: tableRoot.columnAlignments
    }

    Rectangle {
        objectName: "headerRow"
        width: parent.width
        height: headerCells.implicitHeight + tableRoot.headerPadding.top + tableRoot.headerPadding.bottom + 1
        color: AppColors.appBarBackground

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppColors.divider
        }

        Row {
            id: headerCells
            x: tableRoot.headerPadding.left
            y: tableRoot.headerPadding.top
            width: parent.width - tableRoot.headerPadding.left - tableRoot.headerPadding.right

            Repeater {
                model: tableRoot.headers.length

                AppText {
                    required property int index
                    width: tableRoot.columnShares[index] * headerCells.width
                    text: tableRoot.headers[index]
                    style: AppTextStyle.text12Bold.textSecondary
                    horizontalAlignment: tableRoot.alignments[index]
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    Item {
        width: parent.width
        height: DesignMetrics.w(6)
    }

    Repeater {
        model: cellModel

        Rectangle {
            id: row
            required property int position
            required property var cells
            required property var texts
            objectName: "marketRow" + position
            width: tableRoot.width
            height: tableRoot.rowHeight
            color: position % 2 === 0 ? AppColors.surface : AppColors.container
            clip: true

            InkSplash {
                anchors.fill: parent
                anchors.bottomMargin: 1
                area: tapArea
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: AppColors.divider
            }

            Row {
                id: rowCells
                x: tableRoot.rowPadding.left
                y: tableRoot.rowPadding.top
                width: parent.width - tableRoot.rowPadding.left - tableRoot.rowPadding.right
                height: parent.height - 1 - tableRoot.rowPadding.top - tableRoot.rowPadding.bottom

                Repeater {
                    model: row.texts

                    Text {
                        id: cell
                        required property int index
                        required property string modelData
                        // A missing cell is never coloured.
                        readonly property var signColour: cell.index < row.cells.length
                            ? tableRoot.colourOf(cell.index, cell.modelData) : undefined
                        objectName: "cell" + index
                        width: (tableRoot.columnShares[cell.index] ?? tableRoot.columnShare) * rowCells.width
                        height: parent.height
                        text: modelData
                        font: signColour !== undefined ? tableRoot.signedFont : tableRoot.plainFont
                        color: signColour ?? AppColors.textPrimary
                        horizontalAlignment: tableRoot.alignments[index]
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }

            MouseArea {
                id: tapArea
                anchors.fill: parent
                onClicked: tableRoot.rowTap(row.position)
            }
        }
    }
}
