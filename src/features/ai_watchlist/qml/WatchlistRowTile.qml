import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.AiWatchlist

// One ranked pick: its gauge, rank, symbol and name, price and change, and its strength chips.
ScannerPressable {
    id: tile
    property int rank: 1
    property var row: ({})
    // {ltp, changePct}: the pick's price now, which its detail shows too.
    property var quote: ({ ltp: row.ltp ?? 0, changePct: row.changePct ?? 0 })

    readonly property real change: quote.changePct
    readonly property color changeColor: change > 0 ? AppColors.gain : change < 0 ? AppColors.loss : AppColors.textSecondary

    pressedScale: 0.975
    implicitHeight: panel.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: "#" + rank + " " + (row.symbol ?? "")
    activeFocusOnTab: true
    Keys.onReturnPressed: tile.tapped()

    WlPanel {
        id: panel
        width: tile.width
        Column {
            width: parent.width
            spacing: DesignMetrics.w(10)
            Item {
                width: parent.width
                height: Math.max(gauge.implicitHeight, names.implicitHeight, price.implicitHeight)
                WlScoreGauge {
                    id: gauge
                    objectName: "rowGauge"
                    anchors.verticalCenter: parent.verticalCenter
                    score: tile.row.score ?? 0
                    delay: 120 + 45 * Math.min(Math.max(tile.rank - 1, 0), 8)
                }
                Column {
                    id: names
                    anchors.left: gauge.right
                    anchors.leftMargin: DesignMetrics.w(12)
                    anchors.right: price.left
                    anchors.rightMargin: DesignMetrics.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(2)
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(6)
                        AppText {
                            id: rankText
                            objectName: "rankText"
                            anchors.baseline: symbolText.baseline
                            text: "#" + tile.rank
                            color: tile.rank <= 3 ? "#009E72" : AppColors.textTertiary
                            style: AppTextStyle.text12SemiBold
                        }
                        AppText {
                            id: symbolText
                            objectName: "rowSymbol"
                            width: Math.min(implicitWidth, parent.width - rankText.width - parent.spacing)
                            text: tile.row.symbol ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: AppTextStyle.text16SemiBold.textPrimary
                        }
                    }
                    AppText {
                        width: parent.width
                        text: tile.row.displayName ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: AppTextStyle.text11Regular.textTertiary
                    }
                }
                Column {
                    id: price
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(4)
                    AppText {
                        objectName: "rowPrice"
                        anchors.right: parent.right
                        text: DeskFormat.price(tile.quote.ltp)
                        style: AppTextStyle.text16SemiBold.textPrimary
                    }
                    Rectangle {
                        anchors.right: parent.right
                        width: changeText.implicitWidth + DesignMetrics.w(12)
                        height: changeText.implicitHeight + DesignMetrics.w(4)
                        radius: DesignMetrics.w(6)
                        color: AppColors.withOpacityFactor(tile.changeColor, 0.12)
                        AppText {
                            id: changeText
                            objectName: "rowChange"
                            anchors.centerIn: parent
                            text: AiWatchlistWords.signedPct(tile.change)
                            style: AppTextStyle.text11SemiBold.color(tile.changeColor)
                        }
                    }
                }
            }
            Flow {
                id: chips
                objectName: "strengthChips"
                width: parent.width
                spacing: DesignMetrics.w(6)
                readonly property bool warned: tile.row.hasWarning ?? false
                readonly property var strengths: warned ? [] : (tile.row.strengths ?? [])
                readonly property bool brokers: (tile.row.accumulationBonus ?? 0) >= 2.4
                WlChip {
                    objectName: "warningChip"
                    visible: chips.warned
                    maxWidth: DesignMetrics.w(175)
                    label: tile.row.plainSummary ?? ""
                    icon: AiWatchlistWords.icon("warning")
                    tint: AppColors.loss
                }
                Repeater {
                    model: chips.strengths
                    WlChip {
                        required property var modelData
                        objectName: "strengthChip"
                        label: modelData.label
                        icon: AiWatchlistWords.icon(modelData.key)
                        tint: AppColors.textSecondary
                    }
                }
                WlChip {
                    objectName: "brokersChip"
                    visible: chips.brokers
                    label: "Brokers buying"
                    icon: AiWatchlistWords.icon("brokers")
                    tint: AppColors.gain
                }
                WlChip {
                    objectName: "mixedChip"
                    visible: !chips.warned && chips.strengths.length === 0 && !chips.brokers
                    label: "Mixed signals"
                    icon: ""
                    tint: AppColors.textTertiary
                }
            }
        }
    }
}
