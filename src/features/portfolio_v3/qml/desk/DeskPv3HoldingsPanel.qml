import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.PortfolioV3

// The holdings panel: search, a header that sorts and stays pinned at the top
// of the page's scroll view, one row per holding of the filter and a totals
// footer. Columns that do not fit the width drop in a fixed order; the sort is
// the book's, shared with the side pane. A live tick updates the rows in place.
DeskPanel {
    id: panel
    objectName: "deskPv3Holdings"

    property var book: null
    property string selectedSymbol
    property var holdingTap: null // (symbol)
    property var addTransaction: null
    property string query
    // The page's visible area: its top in the panel's coordinates, its height.
    property real viewTop: 0
    property real viewHeight: 100000

    property real rowsTop: 0 // the first row's top in the panel
    readonly property alias rowList: holdingRows
    readonly property var table: holdingRows.summary
    readonly property int rowCount: holdingRows.rows.count
    readonly property var columns: holdingRows.columns
    readonly property real stockWidth: columns.length > 0 ? columns[0].width : 160
    // A row's figure cells: the columns after the stock's.
    readonly property var figureColumns: columns.slice(1)

    DeskPv3HoldingRows {
        id: holdingRows
        book: panel.book
        query: panel.query
        width: panel.width
    }

    title: table.title || "Holdings"
    titleTrailing: DeskCount { count: panel.table.count || 0 }
    padding: 0
    actions: [
        DeskSearchField {
            id: search
            objectName: "deskPv3HoldingsSearch"
            width: 200
            fieldHeight: 30
            hint: "Search"
            changeAction: text => panel.query = text
            trailing: panel.query !== "" ? clearButton : null
        }
    ]

    Component {
        id: clearButton
        DeskIconButton {
            objectName: "deskPv3HoldingsClear"
            icon: "x"
            tooltip: "Clear"
            boxSize: 24
            iconSize: 14
            pressAction: () => { search.text = ""; panel.query = "" }
        }
    }

    Column {
        id: body
        width: panel.width
        // How far the header slides down to stay in sight, up to the last row.
        readonly property real pinShift: Math.max(0, Math.min(panel.viewTop - parent.y - 1,
                                                              rowsColumn.height - 34))

        // The header row.
        Item {
            z: 2
            width: parent.width
            height: 34
        Rectangle {
            objectName: "deskPv3HoldingsHeader"
            y: body.pinShift
            width: parent.width
            height: 34
            color: body.pinShift > 0 ? DeskPalette.surface : "transparent"
            Rectangle { width: parent.width; height: 1; color: DeskPalette.border }
            Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: DeskPalette.border }
            Row {
                x: 15
                height: parent.height
                Repeater {
                    model: panel.columns
                    delegate: DeskHover {
                        id: head
                        required property var modelData
                        readonly property bool active: panel.book && panel.book.sortKey === modelData.key
                        objectName: "deskPv3Head_" + modelData.key
                        width: modelData.width
                        height: 34
                        tooltip: modelData.hint
                        tapAction: () => panel.book.clickSort(head.modelData.key)
                        Accessible.role: Accessible.ColumnHeader
                        Accessible.name: modelData.label
                        Item {
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: head.modelData.numeric ? parent.right : undefined
                                anchors.rightMargin: 14
                                layoutDirection: head.modelData.numeric ? Qt.RightToLeft : Qt.LeftToRight
                                spacing: 3
                                AppText {
                                    text: head.modelData.label
                                    style: head.active ? DeskText.overline.color(DeskPalette.text) : DeskText.overline
                                    font.weight: head.active ? Font.DemiBold : Font.Normal
                                    maximumLineCount: 1
                                }
                                AppIcon {
                                    visible: head.active
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: panel.book && panel.book.sortAscending ? "chevron-up" : "chevron-down"
                                    size: 12
                                    color: DeskPalette.text
                                }
                            }
                        }
                    }
                }
            }
        }
        }

        Column {
            id: rowsColumn
            width: parent.width
            Binding { target: panel; property: "rowsTop"; value: body.parent.y + 1 + rowsColumn.y }
        Repeater {
            model: holdingRows.rows
            delegate: DeskHover {
                id: row
                required property string symbol
                required property string name
                required property bool open
                required property bool missingPrice
                required property int index
                // A row out of sight keeps the figures it shows until it
                // scrolls in: a tick redraws the rows that are seen alone.
                readonly property bool inView: y + height > panel.viewTop - panel.rowsTop
                                               && y < panel.viewTop + panel.viewHeight - panel.rowsTop
                objectName: "deskPv3Row_" + symbol
                width: panel.width
                height: 48
                selected: symbol === panel.selectedSymbol
                tapAction: () => { if (panel.holdingTap) panel.holdingTap(row.symbol) }
                Accessible.role: Accessible.Row
                Accessible.name: symbol
                Item {
                    Rectangle {
                        visible: row.index > 0
                        width: parent.width
                        height: 1
                        color: DeskPalette.hairline
                    }
                    Row {
                        x: 15
                        height: 48
                        // The stock cell; the stock is always the first column.
                        Item {
                            id: stockBox
                            width: panel.stockWidth
                            height: 48
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                DeskSymbolBadge {
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: row.symbol
                                    size: 28
                                    tint: row.open ? "transparent" : DeskPalette.neutral
                                }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: stockBox.width - 50
                                    Row {
                                        spacing: 5
                                        AppText {
                                            text: row.symbol
                                            textFormat: Text.PlainText
                                            style: row.open ? DeskText.title : DeskText.title.color(DeskPalette.textSecondary)
                                        }
                                        AppIcon {
                                            visible: row.missingPrice
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "alert-triangle"
                                            size: 12
                                            color: DeskPalette.amber
                                            HoverHandler { id: warnHover }
                                            ToolTip.visible: warnHover.hovered
                                            ToolTip.text: "A buy has no price"
                                        }
                                        Rectangle {
                                            visible: !row.open
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: soldText.implicitWidth + 10
                                            height: 16
                                            radius: 4
                                            color: DeskPalette.surfaceAlt
                                            AppText { id: soldText; anchors.centerIn: parent; text: "Sold"; style: DeskText.caption }
                                        }
                                    }
                                    AppText {
                                        visible: text !== ""
                                        width: parent.width
                                        text: row.name && row.name !== row.symbol ? row.name : ""
                                        textFormat: Text.PlainText
                                        style: DeskText.caption
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                    }
                                }
                            }
                        }
                        // The figure cells, made in C++.
                        DeskPv3Cells {
                            height: 48
                            rows: holdingRows
                            symbol: row.symbol
                            columns: panel.figureColumns
                            live: row.inView
                        }
                    }
                }
            }
        }

        }

        DeskEmpty {
            objectName: "deskPv3HoldingsEmpty"
            visible: panel.rowCount === 0
            width: parent.width
            height: visible ? 160 : 0
            compact: true
            icon: panel.query.trim() !== "" && panel.table.count > 0 ? "search-x" : "briefcase"
            title: panel.query.trim() !== "" && panel.table.count > 0 ? "No match for \"" + panel.query.trim() + "\""
                 : panel.book && panel.book.sold ? "Nothing sold yet" : "No stocks held"
            actionLabel: panel.query.trim() === "" && !(panel.book && panel.book.sold) ? "Add transaction" : ""
            action: panel.addTransaction
        }

        Rectangle {
            objectName: "deskPv3HoldingsFooter"
            visible: !!panel.table.showFooter
            width: parent.width
            height: visible ? 46 : 0
            color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.02) : Qt.rgba(0.06, 0.09, 0.16, 0.02)
            radius: 12
            Rectangle { width: parent.width; height: 1; color: DeskPalette.border }
            Row {
                x: 15
                height: parent.height
                Item {
                    width: panel.stockWidth
                    height: 46
                    AppText {
                        visible: panel.columns.length > 0 && panel.columns[0].key === "name"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Total"
                        style: DeskText.label
                        font.weight: Font.DemiBold
                    }
                }
                DeskPv3Cells {
                    height: 46
                    rows: holdingRows
                    footer: true
                    columns: panel.figureColumns
                }
            }
        }
    }
}
