import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Market

// The market's pulse: breadth as a bar and words, the day's totals and the
// stocks at their circuits.
DeskPanel {
    id: panel
    objectName: "homeMarketPulsePanel"

    property var openLocation: location => {}
    readonly property var stream: summaryWatch.value
    readonly property bool known: stream !== null && stream.hasSummary
    readonly property var summary: known ? stream.summary : null
    readonly property var todayLabels: ["Turnover", "Shares traded", "Transactions", "Upper circuit", "Lower circuit"]

    function todayFigure(row) {
        if (!summary)
            return ""
        switch (row) {
        case 0: return DeskFormat.rupees(summary.totalTurnover)
        case 1: return DeskFormat.compact(summary.totalTradedShares)
        case 2: return DeskFormat.whole(summary.totalTransactions)
        case 3: return DeskFormat.whole(summary.positiveCircuit)
        default: return DeskFormat.whole(summary.negativeCircuit)
        }
    }

    expand: true
    title: "Market pulse"

    MarketSummaryStreamWatch { id: summaryWatch }

    Item {
        HomeTableSkeleton {
            anchors.fill: parent
            visible: !panel.known
            count: 6
        }
        ColumnLayout {
            anchors.fill: parent
            visible: panel.known
            spacing: 10

            HomeSectionLabel {
                Layout.fillWidth: true
                label: "Breadth"
                trailing: panel.summary ? DeskFormat.whole(panel.summary.totalScriptsTraded) + " traded" : ""
            }
            DeskBreadthBar {
                objectName: "homePulseBreadth"
                Layout.fillWidth: true
                up: panel.summary ? panel.summary.increased : 0
                flat: panel.summary ? panel.summary.unchanged : 0
                down: panel.summary ? panel.summary.declined : 0
            }
            DeskBreadthCounts {
                Layout.fillWidth: true
                up: panel.summary ? panel.summary.increased : 0
                flat: panel.summary ? panel.summary.unchanged : 0
                down: panel.summary ? panel.summary.declined : 0
            }
            HomeSectionLabel { Layout.fillWidth: true; Layout.topMargin: 6; label: "Today" }
            // The rows stay; a new summary only changes their figures.
            Repeater {
                model: panel.summary ? panel.todayLabels.length : 0
                RowLayout {
                    id: todayRow
                    required property int index
                    Layout.fillWidth: true
                    AppText {
                        Layout.fillWidth: true
                        text: panel.todayLabels[todayRow.index]
                        style: DeskText.caption
                        elide: Text.ElideRight
                    }
                    AppText {
                        text: panel.todayFigure(todayRow.index)
                        style: DeskText.numberSmall.color(DeskPalette.text)
                        textFormat: Text.PlainText
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
