import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The broker table with a frozen "SYMBOL" column: the header scrolls across
// with the data area, the frozen column down with the rows. Rows are built
// as they scroll into view. Server texts are drawn as plain text.
//   AccDistTable { headers: n.headers; widths: [...]; model: n.rows; sortColumn: n.sortColumn; ... }
Item {
    id: table

    property var headers: []
    // Data column widths in design units, in header order.
    property var widths: []
    // Per data column: "gain", "loss", "primary", "secondary" and "bold" or
    // "medium" joined by a space.
    property var looks: []
    property var alignments: []
    property var model: null
    property int sortColumn: -1
    property bool sortAscending: false
    property bool showsMoreRow: false

    signal headerTapped(int column)
    signal symbolTapped(string symbol)
    signal nearEnd(real remaining)
    signal pulled()

    readonly property real rowHeight: DesignMetrics.w(40)
    readonly property real frozenWidth: DesignMetrics.w(70)
    readonly property real dataWidth: widths.reduce((sum, w) => sum + DesignMetrics.w(w), 0)
    readonly property int count: model ? model.count : 0

    // Per column, worked out once for every row.
    readonly property var cellWidths: widths.map(w => DesignMetrics.w(w || 70))
    readonly property var cellAlignments: widths.map((w, i) => alignOf(i))
    readonly property var cellStyles: widths.map((w, i) => lookOf(i))

    function lookOf(column) {
        const look = looks[column] || "primary medium"
        let style = look.indexOf("bold") >= 0 ? AppTextStyle.base.size(12).weight(700)
                                               : AppTextStyle.base.size(12).weight(500)
        if (look.indexOf("gain") >= 0)
            return style.color(AppColors.gain)
        if (look.indexOf("loss") >= 0)
            return style.color(AppColors.loss)
        if (look.indexOf("secondary") >= 0)
            return style.textSecondary
        return style.textPrimary
    }
    function alignOf(column) {
        const a = alignments[column] || "right"
        return a === "left" ? Text.AlignLeft : a === "center" ? Text.AlignHCenter : Text.AlignRight
    }

    component HeaderCell: Rectangle {
        id: headerCell
        property string label
        property int column
        property int align: Text.AlignRight
        readonly property bool sorted: table.sortColumn === column
        height: table.rowHeight
        color: "transparent"
        Rectangle {
            anchors.fill: parent
            anchors.margins: DesignMetrics.w(3)
            radius: DesignMetrics.w(4)
            visible: headerCell.sorted
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.10)
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: headerCell.align === Text.AlignLeft ? DesignMetrics.w(6)
               : headerCell.align === Text.AlignHCenter ? (headerCell.width - width) / 2
               : headerCell.width - width - DesignMetrics.w(6)
            spacing: DesignMetrics.w(2)
            AppText {
                width: Math.min(implicitWidth, headerCell.width - DesignMetrics.w(headerCell.sorted ? 26 : 10))
                elide: Text.ElideRight
                text: headerCell.label
                style: AppTextStyle.base.size(11).weight(700).color(headerCell.sorted ? AppColors.brandGreen
                                                                                    : AppColors.textSecondary)
            }
            AppIcon {
                visible: headerCell.sorted
                anchors.verticalCenter: parent.verticalCenter
                name: table.sortAscending ? "arrow-up" : "arrow-down"
                size: DesignMetrics.sp(11)
                color: AppColors.brandGreen
            }
        }
        TapHandler { onTapped: table.headerTapped(headerCell.column) }
    }

    // Header: the frozen cell, then the data headers on the shared offset.
    Rectangle {
        id: headerBar
        width: parent.width
        height: table.rowHeight
        color: AppColors.appBarBackground
        z: 2
        HeaderCell {
            objectName: "header-0"
            width: table.frozenWidth
            label: "SYMBOL"
            column: 0
            align: Text.AlignLeft
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: AppColors.border }
        }
        Flickable {
            id: headerFlick
            x: table.frozenWidth
            width: parent.width - table.frozenWidth
            height: parent.height
            contentWidth: table.dataWidth
            clip: true
            interactive: false
            contentX: dataFlick.contentX
            Row {
                Repeater {
                    model: table.headers
                    HeaderCell {
                        required property int index
                        required property string modelData
                        objectName: "header-" + (index + 1)
                        width: DesignMetrics.w(table.widths[index] || 70)
                        label: modelData
                        column: index + 1
                        align: table.alignOf(index)
                    }
                }
            }
        }
    }

    // The frozen symbols: the list that pages and leads the vertical offset.
    // Delegates ask whether the table is still there: it goes first when a
    // page is torn down.
    ListView {
        id: frozen
        objectName: "frozenColumn"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        y: headerBar.height
        width: table.frozenWidth
        height: parent.height - headerBar.height
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: table.model
        reuseItems: true
        footer: table.showsMoreRow ? moreFrozen : null
        onContentYChanged: {
            if (rows.contentY !== contentY)
                rows.contentY = contentY
            table.nearEnd(contentHeight - height - (contentY - originY))
        }
        onDragEnded: if (contentY - originY < -DesignMetrics.w(70)) table.pulled()
        delegate: Rectangle {
            required property int index
            required property string symbol
            width: frozen.width
            height: table ? table.rowHeight : 0
            color: index % 2 ? AppColors.withOpacityFactor(AppColors.card, 0.3) : "transparent"
            AppText {
                objectName: "symbol-" + index
                x: DesignMetrics.w(6)
                width: parent.width - DesignMetrics.w(10)
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: symbol
                style: AppTextStyle.base.size(12).weight(500).textPrimary
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.withOpacityFactor(AppColors.border, 0.5) }
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: AppColors.border }
            TapHandler { onTapped: table.symbolTapped(symbol) }
        }
    }
    Component {
        id: moreFrozen
        Item {
            width: frozen.width
            height: table ? table.rowHeight : 0
            BusyIndicator {
                anchors.centerIn: parent
                width: DesignMetrics.w(20)
                height: width
                running: true
                palette.dark: AppColors.brandGreen
            }
        }
    }

    // The data rows, across on the header's offset and down on the frozen one.
    Flickable {
        id: dataFlick
        objectName: "dataArea"
        x: table.frozenWidth
        y: headerBar.height
        width: parent.width - table.frozenWidth
        height: parent.height - headerBar.height
        contentWidth: table.dataWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ListView {
            id: rows
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            width: table.dataWidth
            height: dataFlick.height
            model: table.model
            reuseItems: true
            boundsBehavior: Flickable.DragOverBounds
            footer: table.showsMoreRow ? moreData : null
            onContentYChanged: if (frozen.contentY !== contentY) frozen.contentY = contentY
            delegate: Rectangle {
                id: dataRow
                required property int index
                required property var cells
                width: rows.width
                height: table ? table.rowHeight : 0
                color: index % 2 ? AppColors.withOpacityFactor(AppColors.card, 0.3) : "transparent"
                Row {
                    // One cell per column, kept when the row is reused for
                    // another entry: only the texts change while scrolling.
                    Repeater {
                        model: table ? table.widths.length : 0
                        AppText {
                            required property int index
                            objectName: "cell-" + dataRow.index + "-" + index
                            width: table ? table.cellWidths[index] : 0
                            height: table ? table.rowHeight : 0
                            leftPadding: DesignMetrics.w(6)
                            rightPadding: DesignMetrics.w(6)
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: table ? table.cellAlignments[index] : Text.AlignRight
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: dataRow.cells[index] || ""
                            style: table ? table.cellStyles[index] : AppTextStyle.base
                        }
                    }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.withOpacityFactor(AppColors.border, 0.5) }
            }
        }
    }
    Component {
        id: moreData
        Item {
            width: rows.width
            height: table ? table.rowHeight : 0
            AppText {
                objectName: "loadingMore"
                x: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                text: "Loading more..."
                style: AppTextStyle.base.size(11).weight(500).textSecondary
            }
        }
    }
}
