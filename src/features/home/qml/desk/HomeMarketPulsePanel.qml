import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home

// The day's market at a glance: the breadth as a bar and counts, the stocks
// at their circuits, the day's totals against the last session and the other
// main indices. Every figure opens the market page behind it.
DeskPanel {
    id: panel
    objectName: "homeMarketPulsePanel"

    property var openLocation: location => {}
    readonly property alias source: source
    readonly property int breadthTotal: source.advanced + source.declined + source.unchanged

    function openTab(tab) {
        panel.openLocation("/change-summary?tab=" + tab)
    }

    expand: true
    title: "Market pulse"
    padding: 0
    viewAllAction: () => panel.openLocation("/live-nepse")

    HomePulseSource { id: source; objectName: "homePulseSource"; active: panel.visible }

    Item {
        id: body

        ColumnLayout {
            id: top
            x: 16
            y: 4
            width: parent.width - 32
            spacing: 0

            HomeSectionLabel {
                Layout.fillWidth: true
                label: "Breadth"
                trailing: source.breadthKnown ? panel.breadthTotal + " stocks" : ""
            }
            Item { implicitHeight: 10 }
            DeskSkeleton {
                Layout.fillWidth: true
                visible: !source.breadthKnown
                height: 8
                radius: 4
            }
            HomePulseBreadthBar {
                objectName: "homePulseBreadth"
                Layout.fillWidth: true
                visible: source.breadthKnown
                advanced: source.advanced
                unchanged: source.unchanged
                declined: source.declined
                openTab: panel.openTab
            }
            Item { implicitHeight: 8 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: [{label: "Advanced", tab: 0}, {label: "Unchanged", tab: 2}, {label: "Declined", tab: 1}]
                    HomePulseCount {
                        required property var modelData
                        objectName: "homePulseCount_" + modelData.tab
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: modelData.label
                        count: !source.breadthKnown ? -1 : modelData.tab === 0 ? source.advanced
                                                                : modelData.tab === 1 ? source.declined : source.unchanged
                        tone: modelData.tab === 0 ? DeskPalette.gain : modelData.tab === 1 ? DeskPalette.loss
                                                                                           : DeskPalette.textSecondary
                        tapAction: () => panel.openTab(modelData.tab)
                    }
                }
            }
            Item { implicitHeight: 4 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                HomePulseCircuit {
                    objectName: "homePulseCircuit_3"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Upper circuit"
                    count: source.breadthKnown ? source.upperCircuit : -1
                    tone: DeskPalette.gain
                    tapAction: () => panel.openTab(3)
                }
                HomePulseCircuit {
                    objectName: "homePulseCircuit_4"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "Lower circuit"
                    count: source.breadthKnown ? source.lowerCircuit : -1
                    tone: DeskPalette.loss
                    tapAction: () => panel.openTab(4)
                }
            }
            Item { implicitHeight: 12 }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: DeskPalette.hairline }
            Item { implicitHeight: 12 }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 14
                Repeater {
                    model: [{label: "Turnover", change: "turnoverChangePercent"},
                            {label: "Shares traded", change: "volumeChangePercent"},
                            {label: "Transactions", change: "transactionsChangePercent"},
                            {label: "Stocks traded", change: ""}]
                    Item {
                        id: tile
                        required property var modelData
                        required property int index
                        readonly property var change: source.hasNepse && modelData.change.length > 0
                                                      ? source.nepse[modelData.change] : NaN
                        readonly property bool showsChange: typeof change === "number" && isFinite(change) && change !== 0
                        objectName: "homePulseTotal_" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: source.hasSummary ? stat.implicitHeight : waiting.implicitHeight

                        Column {
                            id: waiting
                            visible: !source.hasSummary
                            spacing: 7
                            AppText { text: tile.modelData.label; style: DeskText.overline }
                            DeskSkeleton { width: 90; height: 16; radius: 6 }
                        }
                        DeskStat {
                            id: stat
                            objectName: "homePulseStat_" + tile.index
                            width: parent.width
                            visible: source.hasSummary
                            label: tile.modelData.label
                            value: tile.index === 0 ? DeskFormat.rupees(source.summary.totalTurnover)
                                 : tile.index === 1 ? DeskFormat.compact(source.summary.totalTradedShares)
                                 : tile.index === 2 ? DeskFormat.whole(source.summary.totalTransactions)
                                                    : DeskFormat.whole(source.summary.totalScriptsTraded)
                            sub: tile.showsChange ? DeskFormat.percent(tile.change) : ""
                            subColor: tile.showsChange && tile.change > 0 ? DeskPalette.gain : DeskPalette.loss
                            tooltip: tile.showsChange ? "Change vs last session" : ""
                        }
                    }
                }
            }
        }

        // The other main indices in what height is left, at the panel's foot.
        Column {
            id: indexColumn
            readonly property real free: body.height - 14 - top.y - top.height
            readonly property int shown: Math.max(0, Math.min(4, Math.floor((free - 13) / 28), indexList.count))
            x: 16
            width: parent.width - 32
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            visible: shown > 0
            spacing: 0

            Rectangle { width: parent.width; height: 1; color: DeskPalette.hairline }
            Item { width: 1; height: 6 }
            Repeater {
                id: indexList
                objectName: "homePulseIndices"
                model: source.otherIndices
                DeskHover {
                    id: line
                    required property var modelData
                    required property int index
                    readonly property color tone: modelData.perChange > 0 ? DeskPalette.gain
                                                : modelData.perChange < 0 ? DeskPalette.loss : DeskPalette.neutral
                    objectName: "homePulseIndex_" + index
                    visible: index < indexColumn.shown
                    width: parent.width
                    height: visible ? 28 : 0
                    radius: 6
                    accessibleName: DeskFormat.deskSectorName(modelData.index)
                    tapAction: () => panel.openLocation("/market-indices")

                    RowLayout {
                        spacing: 8
                        AppText {
                            Layout.fillWidth: true
                            text: DeskFormat.deskSectorName(line.modelData.index)
                            style: DeskText.label
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        AppText {
                            text: DeskFormat.price(line.modelData.currentValue)
                            style: DeskText.number
                        }
                        AppText {
                            Layout.preferredWidth: 72
                            horizontalAlignment: Text.AlignRight
                            text: DeskFormat.percent(line.modelData.perChange)
                            style: DeskText.numberSmall.semiBold
                            color: line.tone
                        }
                    }
                }
            }
        }
    }
}
