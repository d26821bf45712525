import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.DowTheory

// One row as a card: the signal's dot, the symbol with its break freshness,
// the company, the day's change and three metrics of the kind.
ScannerPanel {
    id: card
    objectName: "dowCard"

    property string kind: "level"
    property var row: null
    property var tapAction: null

    readonly property color tone: row && row.bullish ? AppColors.gain : AppColors.loss
    readonly property var metrics: row ? DowKit.rowMetrics(kind, row) : []

    inset: DesignMetrics.w(14)

    function toneOf(name) {
        switch (name) {
        case "row": return card.tone
        case "gain": return AppColors.gain
        case "loss": return AppColors.loss
        case "brand": return AppColors.brandGreen
        default: return AppColors.textPrimary
        }
    }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(12)
        Item {
            width: parent.width
            height: Math.max(head.implicitHeight, change.implicitHeight)
            Row {
                id: head
                spacing: DesignMetrics.w(8)
                Rectangle {
                    y: (symbolLine.height - height) / 2
                    width: DesignMetrics.w(8); height: width; radius: width / 2
                    color: card.tone
                }
                Column {
                    Row {
                        id: symbolLine
                        spacing: DesignMetrics.w(8)
                        AppText { objectName: "dowCardSymbol"; text: card.row ? card.row.symbol : ""; style: AppTextStyle.text15Bold.textPrimary }
                        DowFreshnessChip {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: card.row ? !card.row.isNear : false
                            row: card.row
                        }
                    }
                    AppText {
                        width: card.width - DesignMetrics.w(140)
                        elide: Text.ElideRight
                        text: card.row ? card.row.caption : ""
                        style: AppTextStyle.text11Regular.textSecondary
                    }
                }
            }
            DowChangePill {
                id: change
                anchors.right: parent.right
                value: card.row ? card.row.changePct : 0
            }
        }
        Row {
            width: parent.width
            Repeater {
                model: card.metrics
                delegate: Column {
                    required property var modelData
                    width: parent ? parent.width / 3 : 0
                    spacing: DesignMetrics.w(3)
                    AppText { text: modelData.label.toUpperCase(); style: AppTextStyle.text10Medium.textTertiary }
                    AppText {
                        objectName: "dowMetric"
                        width: parent.width - DesignMetrics.w(6)
                        elide: Text.ElideRight
                        text: modelData.value
                        style: AppTextStyle.text13SemiBold.color(card.toneOf(modelData.tone))
                    }
                }
            }
        }
    }
    TapHandler { onTapped: if (card.tapAction) card.tapAction(card.row) }
}
