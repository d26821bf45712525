import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// The declared dividends of the open holdings with their totals; a cash
// dividend past its book closure and not yet recorded adds with one click.
// The button is busy while its record runs, so a second click writes nothing.
DeskPanel {
    id: panel
    objectName: "deskPv3Dividends"

    property var summary: ({})
    property var recordAction: null // (row) -> promise
    property bool showAll: false
    property string sortKey: ""
    property bool sortAscending: false
    property var busy: ({})
    // A recording may end after the panel has gone (its page closed): the
    // answer then touches nothing of it.
    readonly property var life: ({ alive: true })
    Component.onDestruction: life.alive = false

    readonly property var allRows: summary.rows || []
    readonly property var sortedRows: {
        const rows = allRows.slice()
        if (sortKey === "")
            return rows
        const value = r => sortKey === "symbol" ? r.symbol : sortKey === "fiscalYear" ? r.fiscalYear
                         : sortKey === "closure" ? r.closureMs : sortKey === "cash" ? r.netCash : r.bonusUnits
        rows.sort((a, b) => {
            const x = value(a), y = value(b)
            const c = x < y ? -1 : x > y ? 1 : 0
            return sortAscending ? c : -c
        })
        return rows
    }
    readonly property var shownRows: showAll ? sortedRows : sortedRows.slice(0, 6)

    visible: !!summary.visible
    title: "Dividends"
    titleTrailing: DeskCount { count: panel.allRows.length }
    actions: [
        DeskLinkButton {
            objectName: "deskPv3DividendsShowAll"
            visible: panel.allRows.length > 6
            label: panel.showAll ? "Show less" : "Show all " + panel.allRows.length
            clickAction: () => panel.showAll = !panel.showAll
        }
    ]

    function sortBy(key, text) {
        if (sortKey === key)
            sortAscending = !sortAscending
        else {
            sortKey = key
            sortAscending = text
        }
    }
    function record(row) {
        const key = row.symbol + "|" + row.fiscalYear
        if (busy[key] || !recordAction)
            return
        busy = Object.assign({}, busy, { [key]: true })
        const life = panel.life
        Tasks.promise(recordAction(row)).then(() => {
            if (!life.alive)
                return
            const next = Object.assign({}, busy)
            delete next[key]
            busy = next
        })
    }

    readonly property var columns: [
        { key: "symbol", label: "Stock", flex: 2, text: true },
        { key: "fiscalYear", label: "Year", width: 92, text: true },
        { key: "closure", label: "Book closure", width: 112, text: false },
        { key: "", label: "Declared", flex: 2 },
        { key: "cash", label: "Cash after tax", width: 116, numeric: true },
        { key: "bonus", label: "Bonus", width: 80, numeric: true },
        { key: "", label: "", width: 76, numeric: true }
    ]
    // Narrower than the columns need, every column shrinks in proportion.
    readonly property real tableWidth: width - 2 - 2 * padding
    readonly property real flexWidth: Math.max(70, (tableWidth - 92 - 112 - 116 - 80 - 76) / 4)
    readonly property real shrink: Math.min(1, tableWidth / (92 + 112 + 116 + 80 + 76 + 4 * flexWidth))
    function widthOf(c) { return (c.flex ? c.flex * flexWidth : c.width) * shrink }

    DeskPv3Tone { id: tone }

    Column {
        spacing: 12

        // The figures in equal columns; the stats are placed, not laid out,
        // so their own widths never feed back into the panel's.
        Item {
            objectName: "deskPv3DividendFigures"
            width: parent.width
            height: 56
            readonly property int count: panel.summary.hasBonus ? 4 : 3
            readonly property real cellWidth: width / count
            Item {
                width: parent.cellWidth - 12
                height: parent.height
                Column {
                    width: parent.width
                    spacing: 4
                    AppText { width: parent.width; text: "Cash after tax"; style: DeskText.overline; elide: Text.ElideRight }
                    AppText { objectName: "deskPv3DividendNet"; text: panel.summary.netText || ""; style: DeskText.number.size(15).color(DeskPalette.gain) }
                    AppText { text: panel.summary.taxText || ""; style: DeskText.numberSmall }
                }
                HoverHandler { id: cashHover }
                ToolTip.visible: cashHover.hovered
                ToolTip.delay: 500
                ToolTip.text: "Declared rate on Rs 100 par value, 5% tax at source"
            }
            DeskStat {
                visible: !!panel.summary.hasBonus
                x: parent.cellWidth
                width: parent.cellWidth - 12
                label: "Bonus shares"
                value: panel.summary.bonusText || ""
            }
            DeskStat {
                x: parent.cellWidth * (parent.count - 2)
                width: parent.cellWidth - 12
                label: "Added"
                value: panel.summary.addedText || ""
            }
            DeskStat {
                objectName: "deskPv3NotAdded"
                x: parent.cellWidth * (parent.count - 1)
                width: parent.cellWidth - 12
                label: "Not added"
                value: panel.summary.notAddedText || ""
                valueColor: panel.summary.notAddedDue ? DeskPalette.amber : DeskPalette.text
                sub: "Before tax"
            }
        }

        Column {
            width: parent.width
            Row {
                height: 34
                Repeater {
                    model: panel.columns
                    DeskHover {
                        id: head
                        required property var modelData
                        width: panel.widthOf(modelData)
                        height: 34
                        tapAction: modelData.key !== "" ? () => panel.sortBy(head.modelData.key, !!head.modelData.text) : null
                        Accessible.role: Accessible.ColumnHeader
                        Accessible.name: modelData.label
                        Item {
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: head.modelData.numeric ? parent.right : undefined
                                anchors.rightMargin: 12
                                x: 12
                                text: head.modelData.label + (panel.sortKey !== "" && panel.sortKey === head.modelData.key ? (panel.sortAscending ? " ↑" : " ↓") : "")
                                style: DeskText.overline
                            }
                        }
                    }
                }
            }
            Repeater {
                model: panel.shownRows
                delegate: Item {
                    id: drow
                    required property var modelData
                    readonly property bool isBusy: !!panel.busy[modelData.symbol + "|" + modelData.fiscalYear]
                    objectName: "deskPv3Dividend_" + modelData.symbol
                    width: parent.width
                    height: 40
                    Rectangle { width: parent.width; height: 1; color: DeskPalette.hairline }
                    Row {
                        height: 40
                        Item {
                            width: panel.widthOf(panel.columns[0]); height: 40
                            clip: true
                            // The tag sits beside the symbol when there is room, else under it.
                            readonly property bool beside: width >= 24 + symbolText.implicitWidth + 6 + upTag.width
                            AppText {
                                id: symbolText
                                x: 12
                                y: parent.beside || !drow.modelData.upcoming ? (40 - height) / 2 : 3
                                text: drow.modelData.symbol
                                textFormat: Text.PlainText
                                style: DeskText.title
                            }
                            Rectangle {
                                id: upTag
                                objectName: "deskPv3Upcoming"
                                visible: drow.modelData.upcoming
                                x: parent.beside ? symbolText.x + symbolText.implicitWidth + 6 : 12
                                y: parent.beside ? (40 - height) / 2 : 40 - height - 2
                                width: upText.implicitWidth + 10
                                height: 15
                                radius: 4
                                color: Qt.rgba(DeskPalette.amber.r, DeskPalette.amber.g, DeskPalette.amber.b, 0.14)
                                AppText { id: upText; anchors.centerIn: parent; text: "Upcoming"; style: DeskText.caption.color(DeskPalette.amber).size(10); font.weight: Font.DemiBold }
                            }
                        }
                        Item {
                            width: panel.widthOf(panel.columns[1]); height: 40
                            AppText { x: 12; anchors.verticalCenter: parent.verticalCenter; text: drow.modelData.fiscalYear; textFormat: Text.PlainText; style: DeskText.label }
                        }
                        Item {
                            width: panel.widthOf(panel.columns[2]); height: 40
                            AppText { x: 12; anchors.verticalCenter: parent.verticalCenter; text: drow.modelData.closureText; style: DeskText.numberSmall }
                        }
                        // A narrow panel wraps the declared text onto a second
                        // line; what still does not fit shows whole on hover.
                        Item {
                            width: panel.widthOf(panel.columns[3]); height: 40
                            AppText {
                                id: declaredText
                                objectName: "deskPv3DividendDeclared"
                                x: 12
                                width: parent.width - 24
                                anchors.verticalCenter: parent.verticalCenter
                                text: drow.modelData.declared
                                style: DeskText.label
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                            HoverHandler { id: declaredHover; objectName: "deskPv3DividendDeclaredHover"; enabled: declaredText.truncated }
                            ToolTip.visible: declaredHover.hovered
                            ToolTip.delay: 500
                            ToolTip.text: declaredText.text
                        }
                        Item {
                            width: panel.widthOf(panel.columns[4]); height: 40
                            AppText {
                                anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter
                                text: drow.modelData.hasCash ? drow.modelData.netCashText : "-"
                                style: DeskText.number.color(drow.modelData.hasCash ? DeskPalette.gain : DeskPalette.textMuted)
                            }
                        }
                        Item {
                            width: panel.widthOf(panel.columns[5]); height: 40
                            AppText {
                                anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter
                                text: drow.modelData.hasBonus ? drow.modelData.bonusText : "-"
                                style: DeskText.number.color(drow.modelData.hasBonus ? (DeskPalette.isDark ? "#009E72" : "#007A58") : DeskPalette.textMuted)
                            }
                        }
                        Item {
                            width: panel.widthOf(panel.columns[6]); height: 40
                            DeskHover {
                                objectName: "deskPv3DividendAdd"
                                visible: drow.modelData.canAdd
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                width: 48
                                height: 24
                                radius: 12
                                enabled: !drow.isBusy
                                color: DeskPalette.isDark ? Qt.rgba(0, 0.62, 0.45, 0.12) : Qt.rgba(0, 0.48, 0.35, 0.08)
                                tooltip: "Add to portfolio"
                                tapAction: drow.isBusy ? null : () => panel.record(drow.modelData)
                                Accessible.role: Accessible.Button
                                Accessible.name: "Add"
                                Item {
                                    AppText {
                                        anchors.centerIn: parent
                                        visible: !drow.isBusy
                                        text: "Add"
                                        style: DeskText.label.color(DeskPalette.isDark ? "#009E72" : "#007A58")
                                        font.weight: Font.DemiBold
                                    }
                                    BusyIndicator {
                                        objectName: "deskPv3DividendBusy"
                                        anchors.centerIn: parent
                                        visible: drow.isBusy
                                        running: visible
                                        width: 16
                                        height: 16
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
