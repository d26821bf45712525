import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A plain table of formatted texts in the page's colours, as tall as its
// content: equal columns, "-" where a row is too short, no taps. Give it its
// width.
Column {
    id: tableRoot

    property list<string> headers
    property var rows: []
    property color headerColor: AppColors.card
    property color rowColor: AppColors.surface
    property real rowHeight: 44
    // One Text alignment per header, else first left and the others right.
    property var columnAlignments: []

    readonly property var alignments: cellModel.alignments
    readonly property real columnShare: headers.length > 0 ? 1 / headers.length : 0

    TableRowsModel {
        id: cellModel
        headers: tableRoot.headers
        rows: tableRoot.rows
        columnAlignments: tableRoot.columnAlignments
    }

    Rectangle {
        objectName: "headerRow"
        width: parent.width
        height: headerCells.implicitHeight + 2 * DesignMetrics.w(10) + 1
        color: tableRoot.headerColor

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppColors.divider
        }

        Row {
            id: headerCells
            y: DesignMetrics.w(10)
            width: parent.width

            Repeater {
                model: tableRoot.headers.length

                Item {
                    id: headerCell
                    required property int index
                    width: tableRoot.columnShare * headerCells.width
                    implicitHeight: headerText.implicitHeight
                    height: implicitHeight

                    AppText {
                        id: headerText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width)
                        text: tableRoot.headers[headerCell.index]
                        style: AppTextStyle.text12Bold
                        horizontalAlignment: tableRoot.alignments[headerCell.index]
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }

    Repeater {
        model: cellModel

        Rectangle {
            id: row
            required property var texts
            width: tableRoot.width
            height: tableRoot.rowHeight
            color: tableRoot.rowColor

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: AppColors.divider
            }

            Row {
                id: rowCells
                x: DesignMetrics.w(4)
                y: DesignMetrics.w(10)
                width: parent.width - x
                height: parent.height - 1 - 2 * DesignMetrics.w(10)

                Repeater {
                    model: row.texts

                    Item {
                        id: cell
                        required property int index
                        required property string modelData
                        width: tableRoot.columnShare * rowCells.width
                        height: parent.height

                        AppText {
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width)
                            text: cell.modelData
                            // Figures at one width so a column's digits line up.
                            style: AppTextStyle.text12Regular.tabular
                            horizontalAlignment: tableRoot.alignments[cell.index]
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            }
        }
    }
}
