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
            Repeater {
                model: panel.summary ? [
                    ["Turnover", DeskFormat.rupees(panel.summary.totalTurnover)],
                    ["Shares traded", DeskFormat.compact(panel.summary.totalTradedShares)],
                    ["Transactions", DeskFormat.whole(panel.summary.totalTransactions)],
                    ["Upper circuit", DeskFormat.whole(panel.summary.positiveCircuit)],
                    ["Lower circuit", DeskFormat.whole(panel.summary.negativeCircuit)]
                ] : []
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    AppText {
                        Layout.fillWidth: true
                        text: parent.modelData[0]
                        style: DeskText.caption
                        elide: Text.ElideRight
                    }
                    AppText {
                        text: parent.modelData[1]
                        style: DeskText.numberSmall.color(DeskPalette.text)
                        textFormat: Text.PlainText
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
