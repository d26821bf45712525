import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// The columns of a dividend table over DividendEntry rows. full adds the
// Bikram Sambat year, the book closure and a bar before each total, scaled to
// largestTotal (no bar reaches past it; none shows when it is not above 0).
// Set both when it is made: a table reads its columns once.
//   DeskDividendColumns { id: dividendColumns; largestTotal: 40 }
//   DeskTable { columns: dividendColumns.columns; ... }
QtObject {
    id: set

    property bool full: true
    property real largestTotal: 0
    readonly property list<DeskColumn> columns: full
        ? [fiscalYear, yearBs, bonus, cash, total, bookClosure] : [fiscalYear, bonus, cash, total]

    function unsigned(value) { return DeskFormat.percent(value, 2, false) }
    function barFraction(total) { return set.largestTotal > 0 ? total / set.largestTotal : 0 }

    readonly property DeskColumn fiscalYear: DeskColumn {
        label: "Fiscal year"
        width: set.full ? 110 : -1
        flex: 2
        sortKey: row => row.fiscalYearAd
        cell: Component {
            DeskCellText { required property var row; text: row.fiscalYearAd; style: DeskText.title }
        }
    }
    readonly property DeskColumn yearBs: DeskColumn {
        label: "Year (BS)"
        width: 100
        sortKey: row => row.fiscalYearBs
        cell: Component {
            DeskCellText { required property var row; text: row.fiscalYearBs; style: DeskText.label }
        }
    }
    readonly property DeskColumn bonus: DeskColumn {
        label: "Bonus"
        numeric: true
        sortKey: row => row.bonusPct
        cell: Component {
            DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: set.unsigned(row.bonusPct); style: DeskText.numberSmall }
        }
    }
    readonly property DeskColumn cash: DeskColumn {
        label: "Cash"
        numeric: true
        sortKey: row => row.cashPct
        cell: Component {
            DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: set.unsigned(row.cashPct); style: DeskText.numberSmall }
        }
    }
    readonly property DeskColumn total: DeskColumn {
        label: "Total"
        numeric: true
        flex: set.full ? 2 : 1
        sortKey: row => row.totalDividendPct
        cellFills: true
        cell: Component {
            Item {
                id: totalCell
                required property var row
                implicitHeight: total.implicitHeight
                DeskMiniBar {
                    objectName: "dividendTotalBar"
                    visible: set.full
                    anchors.right: total.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    fraction: set.barFraction(totalCell.row.totalDividendPct)
                    tone: DeskPalette.gain
                }
                AppText {
                    id: total
                    objectName: "dividendTotal"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: set.unsigned(totalCell.row.totalDividendPct)
                    textFormat: Text.PlainText
                    style: DeskText.number.color(DeskPalette.gain)
                }
            }
        }
    }
    readonly property DeskColumn bookClosure: DeskColumn {
        label: "Book closure"
        numeric: true
        sortKey: row => row.bookClosureDateAd || null
        cell: Component {
            DeskCellText {
                required property var row
                horizontalAlignment: Text.AlignRight
                text: DeskStockFormat.deskIsoDate(row.bookClosureDateAd)
                style: DeskText.numberSmall
            }
        }
    }
}
