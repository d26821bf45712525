import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Home
import Tessaron.StockDetail

// The stock's latest dividend over its whole dividend history, the totals
// drawn as bars against the largest.
Flickable {
    id: tab
    objectName: "deskStockDividendsTab"

    property string symbol
    readonly property SymbolDividendsNotifier dividends: watch.value
    readonly property bool waiting: dividends === null || (dividends.loading && dividends.isEmpty)
    readonly property bool failed: !waiting && dividends.isEmpty && dividends.error !== ""
    readonly property bool hasRows: !waiting && !dividends.isEmpty
    // Read again after every load, which may change the latest year in place
    // or put a new one above it.
    readonly property var latest: hasRows && dividends.loading !== undefined ? dividends.dividends.get(0) : null
    readonly property real largestTotal: {
        let largest = 0
        const rows = hasRows ? dividends.dividends : null
        for (let i = 0; rows && i < rows.count; ++i)
            largest = Math.max(largest, rows.get(i).totalDividendPct)
        return largest
    }

    contentHeight: column.height + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    SymbolDividendsWatch { id: watch; symbol: tab.symbol }

    Column {
        id: column
        y: 16
        width: Math.min(1040, tab.width - 32)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        DeskPanel {
            objectName: "dividendsStatePanel"
            width: parent.width
            visible: !tab.hasRows
            title: "Dividends"
            Item {
                implicitHeight: tab.waiting ? skeleton.height : 260
                DeskPanelSkeleton { id: skeleton; width: parent.width; lines: 6; visible: tab.waiting }
                DeskError {
                    objectName: "dividendsError"
                    anchors.fill: parent
                    visible: tab.failed
                    retryAction: () => tab.dividends.refresh()
                }
                DeskEmpty {
                    objectName: "dividendsEmpty"
                    anchors.fill: parent
                    visible: !tab.waiting && !tab.failed
                    icon: "inbox"
                    title: "No dividends"
                }
            }
        }

        DeskPanel {
            objectName: "latestDividend"
            width: parent.width
            visible: tab.hasRows
            title: "Latest dividend"
            caption: tab.latest ? "FY " + tab.latest.fiscalYearAd + "  \u00B7  " + tab.latest.fiscalYearBs + " BS" : ""
            Row {
                id: figures
                readonly property real share: width / 4
                DeskStat {
                    id: total
                    objectName: "latestTotal"
                    width: figures.share
                    large: true
                    label: "Total dividend"
                    value: tab.latest ? DeskFormat.percent(tab.latest.totalDividendPct, 2, false) : "-"
                    valueColor: DeskPalette.gain
                }
                DeskStat {
                    width: figures.share
                    large: true
                    label: "Bonus shares"
                    value: tab.latest ? DeskFormat.percent(tab.latest.bonusPct, 2, false) : "-"
                }
                DeskStat {
                    width: figures.share
                    large: true
                    label: "Cash"
                    value: tab.latest ? DeskFormat.percent(tab.latest.cashPct, 2, false) : "-"
                }
                DeskStat {
                    objectName: "latestBookClosure"
                    width: figures.share
                    large: true
                    label: "Book closure"
                    value: tab.latest ? DeskStockFormat.deskIsoDate(tab.latest.bookClosureDateAd) : "-"
                }
            }
        }

        DeskPanel {
            objectName: "dividendHistory"
            width: parent.width
            visible: tab.hasRows
            title: "Dividend history"
            padding: 0
            Loader {
                // Made again for a new largest total: a table reads its columns once.
                readonly property real largest: tab.largestTotal
                onLargestChanged: { active = false; active = Qt.binding(() => tab.hasRows) }
                active: tab.hasRows
                sourceComponent: Item {
                    implicitHeight: table.height
                    DeskDividendColumns { id: columnSet; full: true; largestTotal: tab.largestTotal }
                    DeskTable {
                        id: table
                        objectName: "dividendHistoryTable"
                        width: parent.width
                        shrinkWrap: true
                        rowHeight: 40
                        rowBackground: DeskPalette.surface
                        model: tab.dividends.dividends
                        columns: columnSet.columns
                    }
                }
            }
        }
    }
}
