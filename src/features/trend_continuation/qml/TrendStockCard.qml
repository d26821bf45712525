import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendContinuation

// One result: the zigzag, the symbol and price, the trend phrase and the
// day's change, and under a hairline the peak and dip line.
Rectangle {
    id: card
    objectName: "trendCard"

    required property Item page
    property var row: null
    property var tapAction: null

    readonly property string trendClass: row ? row.trend : ""
    readonly property color tone: page.toneOf(trendClass)
    readonly property var line: row ? TrendKit.swingLine(row) : ({})
    property bool pressed: false

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    scale: pressed ? 0.98 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    TapHandler {
        onPressedChanged: card.pressed = pressed
        onTapped: if (typeof card.tapAction === "function") card.tapAction(card.row)
    }

    Column {
        id: column
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: parent.width - 2 * DesignMetrics.w(12)
        spacing: DesignMetrics.w(10)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(12)
            Rectangle {
                width: DesignMetrics.w(60)
                height: DesignMetrics.w(44)
                radius: DesignMetrics.w(10)
                color: AppColors.withOpacityFactor(card.tone, 0.09)
                TrendSpark {
                    objectName: "trendCardSpark"
                    anchors.fill: parent
                    anchors.margins: DesignMetrics.w(6)
                    row: card.row
                    tone: card.tone
                }
            }
            Column {
                width: parent.width - DesignMetrics.w(60) - DesignMetrics.w(12) - trailing.width - parent.spacing
                spacing: DesignMetrics.w(4)
                Item {
                    width: parent.width
                    height: symbol.implicitHeight
                    AppText {
                        id: symbol
                        objectName: "trendCardSymbol"
                        width: parent.width - price.implicitWidth - DesignMetrics.w(8)
                        elide: Text.ElideRight
                        text: card.row ? card.row.symbol : ""
                        style: AppTextStyle.text15Bold.textPrimary
                    }
                    AppText {
                        id: price
                        objectName: "trendCardPrice"
                        anchors.right: parent.right
                        text: card.row ? TrendKit.rs(card.row.ltp) : ""
                        style: AppTextStyle.text14SemiBold.textPrimary
                    }
                }
                Item {
                    width: parent.width
                    height: phrase.implicitHeight
                    AppText {
                        id: phrase
                        width: parent.width - change.implicitWidth - DesignMetrics.w(8)
                        elide: Text.ElideRight
                        text: TrendKit.phrase(card.trendClass)
                        style: AppTextStyle.text12Medium.color(card.tone)
                    }
                    AppText {
                        id: change
                        objectName: "trendCardChange"
                        anchors.right: parent.right
                        readonly property real value: card.row ? card.row.changePct : 0
                        text: ScanKit.formatPercentage(value)
                        style: AppTextStyle.text12SemiBold.color(value >= 0 ? AppColors.gain : AppColors.loss)
                    }
                }
            }
            AppIcon {
                id: trailing
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: DesignMetrics.sp(16)
                color: AppColors.textTertiary
            }
        }
        Rectangle { visible: card.row && card.row.hasSwings; width: parent.width; height: 1; color: AppColors.border }
        Row {
            objectName: "trendSwingLine"
            visible: card.row && card.row.hasSwings
            width: parent.width
            spacing: DesignMetrics.w(6)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: card.trendClass === "uptrend" ? "trending-up" : "activity"
                size: DesignMetrics.sp(13)
                color: card.tone
            }
            AppText {
                objectName: "trendSwingText"
                width: parent.width - DesignMetrics.sp(13) - parent.spacing
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.StyledText
                readonly property string toneHex: card.tone.toString()
                function moved(text) { return text ? "<font color=\"" + toneHex + "\">" + text + "</font>" : "" }
                text: (card.line.peak ?? "") + " " + moved(card.line.peakMove) + "  \u00b7  " + (card.line.dip ?? "") + " " + moved(card.line.dipMove)
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }
}
