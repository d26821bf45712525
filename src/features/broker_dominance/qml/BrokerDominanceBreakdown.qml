import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.BrokerFlow
import Tessaron.BrokerDominance

// A dominance row explained: the verdict, the buy-against-sell bar, the key
// figures, the top buyers and sellers and how to read them. `words` is a
// notifier's breakdown(symbol); with firstReveal >= 0 the cards enter one
// after another as `progress` runs to 1 (reveal indexes firstReveal on).
Column {
    id: breakdown

    property var words: ({})
    property real progress: 1
    property int firstReveal: -1
    readonly property color tone: words.tone === "gain" ? AppColors.gain
                                  : words.tone === "loss" ? AppColors.loss : AppColors.textSecondary

    function reveal(offset) { return firstReveal < 0 ? -1 : firstReveal + offset }

    DominanceStagger {
        width: breakdown.width
        index: breakdown.reveal(0)
        progress: breakdown.progress
        Rectangle {
            objectName: "dominanceVerdict"
            width: breakdown.width
            height: verdict.implicitHeight + 2 * DesignMetrics.w(16)
            radius: DesignMetrics.w(14)
            color: AppColors.card
            border.width: 1
            border.color: AppColors.withOpacityFactor(breakdown.tone, 0.30)
            Column {
                id: verdict
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(16)
                width: parent.width - 2 * x
                spacing: DesignMetrics.w(8)
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: DesignMetrics.w(8)
                    AppText {
                        id: headline
                        objectName: "dominanceHeadline"
                        text: breakdown.words.headline || ""
                        textFormat: Text.PlainText
                        style: AppTextStyle.base.size(30).weight(700).color(breakdown.tone)
                    }
                    AppText {
                        objectName: "dominanceCaption"
                        anchors.baseline: headline.baseline
                        text: breakdown.words.caption || ""
                        textFormat: Text.PlainText
                        style: AppTextStyle.base.size(12).textTertiary
                    }
                }
                AppText {
                    objectName: "dominanceExplanation"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: breakdown.words.explanation || ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.base.size(12).height(1.45).textSecondary
                }
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(14) }
    DominanceStagger {
        width: breakdown.width
        index: breakdown.reveal(1)
        progress: breakdown.progress
        AppText {
            text: "TOP BUYERS vs TOP SELLERS"
            style: AppTextStyle.base.size(10).weight(600).letterSpacing(1).textTertiary
        }
    }
    Item { width: 1; height: DesignMetrics.w(8) }
    DominanceStagger {
        width: breakdown.width
        index: breakdown.reveal(2)
        progress: breakdown.progress
        DominancePanel {
            width: breakdown.width
            TugOfWarBar {
                objectName: "dominanceTug"
                width: parent.width
                buy: breakdown.words.buyQty || 0
                sell: breakdown.words.sellQty || 0
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(14) }
    DominanceStagger {
        width: breakdown.width
        index: breakdown.reveal(3)
        progress: breakdown.progress
        DominancePanel {
            id: stats
            objectName: "dominanceStats"
            width: breakdown.width
            component MiniStat: Column {
                property string label
                property string value
                property color tint: AppColors.textPrimary
                width: (stats.width - 2 * stats.padding - 1) / 2
                spacing: DesignMetrics.w(2)
                AppText { text: parent.label; style: AppTextStyle.base.size(10).textTertiary }
                AppText { objectName: "miniStat-" + parent.label; text: parent.value; textFormat: Text.PlainText; style: AppTextStyle.base.size(14).weight(600).color(parent.tint) }
            }
            Row {
                MiniStat { label: "TOP BUY"; value: breakdown.words.topBuy || ""; tint: AppColors.gain }
                Rectangle { width: 1; height: parent.height; color: AppColors.border }
                MiniStat { label: "TOP SELL"; value: breakdown.words.topSell || ""; tint: AppColors.loss; x: DesignMetrics.w(10) }
            }
            Rectangle { width: parent.width; height: 1; color: AppColors.border }
            Row {
                MiniStat { label: "TOTAL VOLUME"; value: breakdown.words.totalVolume || "" }
                Rectangle { width: 1; height: parent.height; color: AppColors.border }
                MiniStat { label: "TOP-N SHARE"; value: breakdown.words.topShare || "" }
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(18) }
    DominanceStagger {
        width: breakdown.width
        index: breakdown.reveal(4)
        progress: breakdown.progress
        DominanceBrokerCard {
            objectName: "dominanceBuyers"
            width: breakdown.width
            title: breakdown.words.buyersTitle || ""
            hint: "Ranked by buy units"
            icon: "trending-up"
            tint: AppColors.gain
            brokers: breakdown.words.buyers || []
        }
    }
    Item { width: 1; height: DesignMetrics.w(12) }
    DominanceStagger {
        width: breakdown.width
        index: breakdown.reveal(5)
        progress: breakdown.progress
        DominanceBrokerCard {
            objectName: "dominanceSellers"
            width: breakdown.width
            title: breakdown.words.sellersTitle || ""
            hint: "Ranked by sell units"
            icon: "trending-down"
            tint: AppColors.loss
            brokers: breakdown.words.sellers || []
        }
    }
    Item { width: 1; height: DesignMetrics.w(16) }
    DominanceStagger {
        width: breakdown.width
        index: breakdown.reveal(6)
        progress: breakdown.progress
        Rectangle {
            width: breakdown.width
            height: howText.implicitHeight + 2 * DesignMetrics.w(12)
            radius: DesignMetrics.w(12)
            color: AppColors.withOpacityFactor(AppColors.info, 0.08)
            AppIcon {
                id: info
                x: DesignMetrics.w(12)
                y: DesignMetrics.w(12)
                name: "info"
                size: DesignMetrics.sp(16)
                color: AppColors.info
            }
            AppText {
                id: howText
                objectName: "dominanceHowToRead"
                x: info.x + info.width + DesignMetrics.w(8)
                y: DesignMetrics.w(12)
                width: parent.width - x - DesignMetrics.w(12)
                wrapMode: Text.WordWrap
                text: breakdown.words.howToRead || ""
                textFormat: Text.PlainText
                style: AppTextStyle.base.size(12).height(1.45).textSecondary
            }
        }
    }
}
