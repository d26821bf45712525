import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// "Profit by stock": each stock's invested amount, profit and share of the
// gains, in the engine's order until a heading sorts it; twelve rows at most.
DeskPanel {
    id: panel
    objectName: "deskPv3Contributions"
    property var rows: []
    property var showHolding: null
    property string sortKey: ""
    property bool sortAscending: false

    readonly property var columns: [
        { key: "symbol", label: "Stock", flex: 2 },
        { key: "invested", label: "Invested", width: 120, numeric: true },
        { key: "profit", label: "Profit", width: 120, numeric: true, tooltip: "Booked and unbooked profit plus dividends" },
        { key: "share", label: "Share of gains", flex: 2, numeric: true }
    ]
    readonly property real tableWidth: width - 2 - 2 * padding
    readonly property real flexWidth: Math.max(60, (tableWidth - 240) / 4)
    function widthOf(c) { return c.flex ? c.flex * flexWidth : c.width }

    readonly property var shownRows: {
        const list = rows.slice()
        if (sortKey !== "") {
            list.sort((a, b) => {
                const x = a[sortKey], y = b[sortKey]
                const c = x < y ? -1 : x > y ? 1 : 0
                return sortAscending ? c : -c
            })
        }
        return list.slice(0, 12)
    }
    function sortBy(column) {
        if (sortKey === column.key)
            sortAscending = !sortAscending
        else {
            sortKey = column.key
            sortAscending = !column.numeric
        }
    }

    title: "Profit by stock"
    DeskPv3Tone { id: tone }

    Column {
        Row {
            height: 34
            Repeater {
                model: panel.columns
                DeskHover {
                    id: head
                    required property var modelData
                    width: panel.widthOf(modelData)
                    height: 34
                    tooltip: modelData.tooltip || ""
                    tapAction: () => panel.sortBy(head.modelData)
                    accessibleName: modelData.label
                    accessibleRole: Accessible.ColumnHeader
                    Item {
                        AppText {
                            x: 10
                            width: parent.width - 20
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: head.modelData.numeric ? Text.AlignRight : Text.AlignLeft
                            text: head.modelData.label + (panel.sortKey === head.modelData.key ? (panel.sortAscending ? " ↑" : " ↓") : "")
                            style: DeskText.overline
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
        Repeater {
            model: panel.shownRows
            DeskHover {
                id: crow
                required property var modelData
                objectName: "deskPv3Contribution_" + modelData.symbol
                width: panel.tableWidth
                height: 40
                radius: 6
                accessibleName: crow.modelData.symbol
                tapAction: () => { if (panel.showHolding) panel.showHolding(crow.modelData.symbol) }
                Row {
                    Item {
                        width: panel.widthOf(panel.columns[0]); height: 40
                        DeskSymbolBadge { id: badge; x: 10; anchors.verticalCenter: parent.verticalCenter; symbol: crow.modelData.symbol; size: 24 }
                        AppText { anchors.left: badge.right; anchors.leftMargin: 10; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: crow.modelData.symbol; textFormat: Text.PlainText; style: DeskText.title; elide: Text.ElideRight }
                    }
                    AppText { width: 120; height: 40; rightPadding: 10; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight; text: crow.modelData.investedText; style: DeskText.number }
                    AppText { objectName: "deskPv3ContributionProfit"; width: 120; height: 40; rightPadding: 10; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight; text: crow.modelData.profitText; style: DeskText.number.color(tone.of(crow.modelData.tone)) }
                    Item {
                        width: panel.widthOf(panel.columns[3]); height: 40
                        AppText { objectName: "deskPv3ContributionShare"; visible: !crow.modelData.gaining; anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; text: "-"; style: DeskText.number.color(DeskPalette.textMuted) }
                        Rectangle {
                            visible: crow.modelData.gaining
                            x: 10
                            width: Math.max(0, parent.width - 20 - 52)
                            height: 6
                            radius: 3
                            anchors.verticalCenter: parent.verticalCenter
                            color: DeskPalette.hairline
                            Rectangle { height: 6; radius: 3; width: parent.width * Math.max(0, Math.min(1, crow.modelData.share / 100)); color: DeskPalette.gain }
                        }
                        AppText { visible: crow.modelData.gaining; anchors.right: parent.right; anchors.rightMargin: 10; width: 52; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: crow.modelData.shareText; style: DeskText.number }
                    }
                }
            }
        }
    }
}
