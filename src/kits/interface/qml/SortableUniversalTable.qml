import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A table of texts the page has already formatted, sorted by tapping the
// headers of its sortable columns (numbers and percentages are read back from
// the texts). The page's rows are never changed; the sort lives as long as the
// table and applies to every new list of rows at once. Give it its width;
// with shrinkWrap false also a bounded height (rows scroll below the header).
//
//   SortableUniversalTable {
//       headers: ["SN", "SYM", "TURNOVER"]
//       rows: [["1", "NABIL", "12.5 Cr"], ...]
//       sortableColumns: [{ columnIndex: 2, type: SortTypes.SortType.numeric }]
//       onRowTap: (position, row) => openStock(row[1])
//   }
// From the keyboard: "Clear Sort" and each sortable header are Tab stops
// (Enter or Space sorts); the scrolling rows are one stop, Up and Down move
// the current row and Enter taps it. A reader hears the headers, and each row
// as its cells under their headers.
Item {
    id: tableRoot

    property list<string> headers
    property var rows: []
    // Entries { columnIndex, type: SortTypes.SortType.* }; empty: no sorting.
    property var sortableColumns: []
    property color headerColor: AppColors.card
    // undefined: rows striped in surface and container.
    property var rowColor: undefined
    property real rowHeight: DesignMetrics.w(44)
    // One Text alignment per header, else first left and the others right.
    property var columnAlignments: []
    // true: every row laid out, as tall as the content (inside a page that
    // scrolls); false: rows in a list of their own below a fixed header.
    property bool shrinkWrap: false
    // With shrinkWrap, the scrolling page the table lies in, as a direct child
    // of its content: only the rows in sight are made (a list of thousands
    // opens as fast as one of ten); null: every row is made.
    property Flickable scrollingIn: null
    // Column index to a Component drawing that column's cells; its root gets
    // whichever of the properties position, column and text it declares.
    property var cellBuilders: ({})
    // Read once, when the table is created; -1: unsorted.
    property int initialSortColumn: -1
    property int initialSortOrder: TableSortOrders.TableSortOrder.descending
    // Column index to the colour of its default cells.
    property var columnTextColors: ({})
    // Column index to its width share (1 when missing).
    property var columnFlex: ({})
    // What a reader calls the rows (the heading the page shows over them).
    property string accessibleName: ""

    readonly property int sortColumn: sortModel.sortColumn
    readonly property int sortOrder: sortModel.sortOrder
    readonly property TableRowsModel rowsModel: sortModel
    readonly property var alignments: sortModel.alignments
    function isSortable(column) {
        return tableRoot.sortableColumns.some(entry => entry.columnIndex === column)
    }
    // A row as a reader hears it: each cell after its header.
    function spokenRow(texts) {
        return tableRoot.headers.map((header, c) => header + " " + (texts[c] ?? "")).join(", ")
    }
    readonly property var columnShares: {
        const flex = tableRoot.headers.map((header, c) => tableRoot.columnFlex[c] ?? 1)
        const total = flex.reduce((sum, f) => sum + f, 0)
        return flex.map(f => total > 0 ? f / total : 0)
    }

    // position: the row's index as shown; row: its texts.
    signal rowTap(int position, var row)
    // After every change of the sort by the user; column -1 and none after
    // "Clear Sort".
    signal sortChanged(int column, int order)

    // The whole content; with shrinkWrap false the page usually sets a smaller height.
    implicitHeight: (hintBar.visible ? hintBar.height : 0) + headerRow.height + sortModel.count * rowHeight

    TableRowsModel {
        id: sortModel
        headers: tableRoot.headers
        rows: tableRoot.rows
        sortableColumns: tableRoot.sortableColumns
        columnAlignments: tableRoot.columnAlignments
        initialSortColumn: tableRoot.initialSortColumn
        initialSortOrder: tableRoot.initialSortOrder
        onSortChanged: (column, order) => tableRoot.sortChanged(column, order)
    }

    Column {
        id: layout
        width: parent.width

        Rectangle {
            id: hintBar
            objectName: "sortHintBar"
            visible: sortModel.hasSortableColumns
            width: parent.width
            height: Math.max(hint.implicitHeight, clearChip.visible ? clearChip.height : 0) + 2 * DesignMetrics.w(6)
            color: tableRoot.headerColor

            AppText {
                id: hint
                x: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                text: "Tap column header to sort"
                style: AppTextStyle.text10Regular.textSecondary
            }

            Rectangle {
                id: clearChip
                objectName: "clearSortChip"
                visible: sortModel.sortOrder !== TableSortOrders.TableSortOrder.none
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: chipContent.implicitWidth + 2 * DesignMetrics.w(8)
                height: chipContent.implicitHeight + 2 * DesignMetrics.w(4)
                radius: DesignMetrics.w(4)
                color: AppColors.surface
                border.width: 1
                border.color: AppColors.divider

                Row {
                    id: chipContent
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(4)

                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "x"
                        size: DesignMetrics.sp(12)
                        color: AppColors.textSecondary
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Clear Sort"
                        style: AppTextStyle.text10Medium.textSecondary
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: sortModel.clearSort()
                }

                activeFocusOnTab: activeFocus || visible
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        event.accepted = true
                        // The chip goes with the sort: the focus moves on to the headers.
                        const next = clearChip.nextItemInFocusChain(true)
                        sortModel.clearSort()
                        if (next)
                            next.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
                Accessible.role: Accessible.Button
                Accessible.name: "Clear Sort"
                Accessible.onPressAction: sortModel.clearSort()

                KitFocusRing { anchors.fill: parent; radius: parent.radius + 2; shown: clearChip.activeFocus }
            }
        }

        Rectangle {
            id: headerRow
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

                    Rectangle {
                        id: headerCell

                        required property int index
                        readonly property bool sorted: sortModel.sortColumn === index

                        objectName: "header" + index
                        width: tableRoot.columnShares[index] * headerCells.width
                        implicitHeight: Math.max(headerText.implicitHeight, arrow.visible ? arrow.height : 0)
                            + 2 * DesignMetrics.w(2)
                        height: implicitHeight
                        anchors.verticalCenter: parent.verticalCenter
                        radius: DesignMetrics.w(4)
                        color: sorted ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.1) : "transparent"

                        Row {
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(2)

                            AppText {
                                id: headerText
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, headerCell.width - 2 * DesignMetrics.w(2)
                                                - (arrow.visible ? arrow.width + parent.spacing : 0))
                                text: tableRoot.headers[headerCell.index]
                                style: AppTextStyle.text12Bold
                                color: headerCell.sorted ? AppColors.brandGreen : AppColors.textSecondary
                                horizontalAlignment: tableRoot.alignments[headerCell.index]
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            AppIcon {
                                id: arrow
                                objectName: "sortArrow"
                                visible: headerCell.sorted
                                anchors.verticalCenter: parent.verticalCenter
                                name: sortModel.sortOrder === TableSortOrders.TableSortOrder.ascending ? "arrow-up"
                                                                                                       : "arrow-down"
                                size: DesignMetrics.sp(10)
                                color: AppColors.brandGreen
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: sortModel.tapHeader(headerCell.index)
                        }

                        readonly property bool sortable: tableRoot.isSortable(index)
                        activeFocusOnTab: activeFocus || sortable
                        Keys.onPressed: event => {
                            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                                event.accepted = true
                                sortModel.tapHeader(headerCell.index)
                            }
                        }
                        Accessible.role: Accessible.ColumnHeader
                        Accessible.name: tableRoot.headers[index] ?? ""
                        Accessible.onPressAction: if (sortable) sortModel.tapHeader(headerCell.index)

                        KitFocusRing { anchors.fill: parent; radius: parent.radius + 2; shown: headerCell.activeFocus }
                    }
                }
            }
        }

        Loader {
            id: body
            width: parent.width
            height: tableRoot.shrinkWrap ? implicitHeight
                : Math.max(0, tableRoot.height - (hintBar.visible ? hintBar.height : 0) - headerRow.height)
            sourceComponent: !tableRoot.shrinkWrap ? scrollingRows : tableRoot.scrollingIn ? rowsInSight : allRows
        }
    }

    Component {
        id: rowsInSight
        Item {
            id: allRowsBox
            implicitHeight: sortModel.count * tableRoot.rowHeight
            // The page's scroll, from the top of the rows.
            readonly property real scrolled: tableRoot.scrollingIn
                ? tableRoot.scrollingIn.contentY - tableRoot.scrollingIn.originY - tableRoot.y - body.y : 0
            ListView {
                objectName: "rowsInSight"
                width: parent.width
                height: Math.min(parent.height, tableRoot.scrollingIn ? tableRoot.scrollingIn.height : 0)
                y: Math.max(0, Math.min(allRowsBox.scrolled, parent.height - height))
                contentY: y
                interactive: false
                currentIndex: -1 // a current row would stay made out of sight
                model: sortModel
                delegate: SortableTableRow { table: tableRoot }
            }
        }
    }

    Component {
        id: allRows
        Column {
            Repeater {
                model: sortModel
                delegate: SortableTableRow { table: tableRoot }
            }
        }
    }

    Component {
        id: scrollingRows
        ListView {
            id: rowList
            objectName: "tableRows"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sortModel
            delegate: SortableTableRow { table: tableRoot; current: rowList.activeFocus && ListView.isCurrentItem }
            // One stop: the arrows move the current row, Enter taps it.
            activeFocusOnTab: activeFocus || count > 0
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            Keys.onPressed: event => {
                const activates = event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
                if (activates && currentItem) {
                    event.accepted = true
                    tableRoot.rowTap(currentItem.position, currentItem.cells)
                }
            }
            onActiveFocusChanged: if (activeFocus && (currentIndex < 0 || currentIndex >= count)) currentIndex = 0
            Accessible.role: Accessible.Table
            Accessible.name: tableRoot.accessibleName
        }
    }
}
