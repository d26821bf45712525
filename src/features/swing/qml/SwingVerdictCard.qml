import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// The stock's trend in words with its price and day's change, over the
// trend track.
Rectangle {
    id: card

    property var analysis: null
    property var change: null

    readonly property string trend: analysis ? analysis.trend : "unknown"
    readonly property int confirmations: analysis ? analysis.confirmations : 0
    readonly property color tint: trend === "up" ? AppColors.gain : trend === "down" ? AppColors.loss : AppColors.textSecondary

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.withOpacityFactor(tint, 0.2)

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: card.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(4)
        RowLayout {
            width: parent.width
            spacing: DesignMetrics.w(10)
            Rectangle {
                implicitWidth: DesignMetrics.w(36)
                implicitHeight: DesignMetrics.w(36)
                radius: DesignMetrics.w(10)
                color: AppColors.withOpacityFactor(card.tint, 0.13)
                SwingIcon {
                    anchors.centerIn: parent
                    code: SwingWords.verdictIcon(card.trend)
                    size: DesignMetrics.sp(18)
                    color: card.tint
                }
            }
            AppText {
                objectName: "verdictTitle"
                Layout.fillWidth: true
                text: SwingWords.verdictTitle(card.trend, card.confirmations)
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: AppTextStyle.text16SemiBold.color(card.tint)
            }
            SwingPriceBlock {
                objectName: "verdictPrice"
                price: card.analysis ? card.analysis.ltp : 0
                change: card.change
                large: true
                hideChange: card.change === null || card.change === undefined
            }
        }
        SwingTrendTrack {
            objectName: "verdictTrack"
            width: parent.width
            height: DesignMetrics.w(74)
            trendKey: card.trend
            confirmations: card.confirmations
        }
    }
}
