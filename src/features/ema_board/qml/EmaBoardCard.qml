import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.EmaBoard

// One stock of the board: symbol, class, name and sector over the price and
// day change; the two averages and their gap; the last cross and the move
// since. A tap anywhere runs tapAction(row).
Rectangle {
    id: card
    objectName: "emaCard"

    property var row: null
    property var tapAction: null

    readonly property string signal_: row ? row.signal : "hold"
    readonly property color tone: EmaBoardWords.signalColor(signal_, AppColors.brandGreen, AppColors.loss)
    readonly property real gap: row ? row.gapPct : 0
    readonly property color gapTone: gap >= 0 ? AppColors.brandGreen : AppColors.loss
    readonly property bool hasChange: row !== null && !row.stale && row.dayChangePct !== undefined && row.dayChangePct !== null
    readonly property real change: row && hasChange ? row.dayChangePct : 0
    readonly property bool hasSignalPrice: row !== null && row.signalPrice !== undefined && row.signalPrice !== null
    readonly property bool hasFromSignal: row !== null && row.fromSignalPct !== undefined && row.fromSignalPct !== null
    readonly property real inset: DesignMetrics.w(14)

    implicitHeight: content.implicitHeight + 2 * inset
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: content
        x: card.inset
        y: card.inset
        width: card.width - 2 * card.inset
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            height: Math.max(names.implicitHeight, price.implicitHeight)
            Column {
                id: names
                width: parent.width - price.width - DesignMetrics.w(10)
                spacing: DesignMetrics.w(2)
                Row {
                    spacing: DesignMetrics.w(8)
                    AppText { objectName: "emaCardSymbol"; anchors.verticalCenter: parent.verticalCenter; text: card.row ? card.row.symbol : ""; style: AppTextStyle.text15Bold.textPrimary }
                    EmaBoardBadge { anchors.verticalCenter: parent.verticalCenter; signal_: card.signal_ }
                }
                AppText {
                    width: parent.width
                    elide: Text.ElideRight
                    text: card.row ? (card.row.companyName !== "" ? card.row.companyName : card.row.symbol) : ""
                    style: AppTextStyle.text12Regular.textSecondary
                }
                AppText {
                    visible: card.row !== null && card.row.sector !== ""
                    width: parent.width
                    elide: Text.ElideRight
                    text: card.row ? card.row.sector : ""
                    style: AppTextStyle.text11Regular.textTertiary
                }
            }
            Column {
                id: price
                anchors.right: parent.right
                spacing: DesignMetrics.w(2)
                AppText {
                    anchors.right: parent.right
                    text: "Rs " + EmaBoardWords.price(card.row ? card.row.close : 0)
                    style: AppTextStyle.text14SemiBold.textPrimary
                }
                Row {
                    objectName: "emaCardChange"
                    anchors.right: parent.right
                    spacing: DesignMetrics.w(3)
                    readonly property color tint: card.change < 0 ? AppColors.loss : AppColors.brandGreen
                    AppIcon {
                        visible: card.hasChange
                        anchors.verticalCenter: parent.verticalCenter
                        name: "activity"
                        size: DesignMetrics.sp(12)
                        color: parent.tint
                    }
                    AppText {
                        objectName: "emaCardChangeText"
                        text: card.row && card.row.stale ? "Not traded"
                            : card.hasChange ? Math.abs(card.change).toFixed(2) + "%" : "\u2014"
                        style: card.row && card.row.stale ? AppTextStyle.text11Medium.textTertiary
                             : card.hasChange ? AppTextStyle.text12SemiBold.color(parent.tint) : AppTextStyle.text12Regular.textSecondary
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: Math.max(averages.implicitHeight, gapRow.implicitHeight)
            Row {
                id: averages
                objectName: "emaCardAverages"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - gapRow.width - DesignMetrics.w(8))
                clip: true
                spacing: DesignMetrics.w(5)
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(7); height: width; radius: width / 2; color: AppColors.brandGreen }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "EMA9 " + EmaBoardWords.price(card.row ? card.row.fast : 0); style: AppTextStyle.text11Medium.textSecondary }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "vs"; style: AppTextStyle.text11Regular.textTertiary }
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(7); height: width; radius: width / 2; color: AppColors.textTertiary }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "EMA30 " + EmaBoardWords.price(card.row ? card.row.slow : 0); style: AppTextStyle.text11Medium.textSecondary }
            }
            Row {
                id: gapRow
                objectName: "emaCardGap"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(3)
                AppIcon {
                    objectName: "emaCardGapIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.gap >= 0 ? "trending-up" : "trending-down"
                    size: DesignMetrics.sp(13)
                    color: card.gapTone
                }
                AppText {
                    objectName: "emaCardGapText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Math.abs(card.gap).toFixed(2) + "% gap"
                    style: AppTextStyle.text12SemiBold.color(card.gapTone)
                }
            }
        }

        Rectangle { width: parent.width; height: 1; color: AppColors.divider }

        Item {
            width: parent.width
            height: Math.max(signalLine.implicitHeight, fromSignal.implicitHeight)
            AppText {
                id: signalLine
                objectName: "emaCardSignalLine"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (fromSignal.visible ? fromSignal.implicitWidth + DesignMetrics.w(8) : 0)
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: !card.hasSignalPrice ? "No recent cross"
                    : EmaBoardWords.signalWord(card.signal_) + " at <b>Rs " + EmaBoardWords.price(card.row ? card.row.signalPrice : 0) + "</b>"
                style: AppTextStyle.text12Regular.textSecondary
            }
            AppText {
                id: fromSignal
                objectName: "emaCardFromSignal"
                visible: card.hasFromSignal
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                readonly property real pct: card.row && card.hasFromSignal ? card.row.fromSignalPct : 0
                textFormat: Text.StyledText
                text: "<font color=\"" + AppColors.textTertiary + "\">From signal: </font><b>" + DeskFormat.percent(pct) + "</b>"
                style: AppTextStyle.text12Regular.color(pct >= 0 ? AppColors.brandGreen : AppColors.loss)
            }
        }
    }

    TapHandler { onTapped: if (typeof card.tapAction === "function") card.tapAction(card.row) }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
