import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PremiumContent

// "/weekly-trade-setup": ready trades for the week, their levels as
// written; the same page in both layouts.
ResearchListScaffold {
    id: page
    objectName: "weeklyTradeSetupPage"
    title: "Weekly Trade Setups"
    explainer: "Weekly Trade Setups: Ready to follow trade setups with clear logic, key levels, risk management and overall structure."
    kind: "weekly_trade_setup"
    emptyIcon: "target"
    emptyText: "No trade setups found"
    card: ResearchCard {
        id: card
        objectName: "weeklyTradeSetupCard"
        readonly property color typeTone: modelData.positional ? AppColors.violet : AppColors.brandGreen

        Item {
            width: parent.width
            height: Math.max(names.implicitHeight, chips.implicitHeight)
            Column {
                id: names
                width: parent.width - chips.width - DesignMetrics.w(8)
                AppText { text: card.modelData.stockSymbol; style: AppTextStyle.text16Bold.textPrimary }
                AppText { width: parent.width; elide: Text.ElideRight; text: card.modelData.stockName; style: AppTextStyle.text12Regular.textSecondary }
            }
            Row {
                id: chips
                anchors.right: parent.right
                spacing: DesignMetrics.w(6)
                ResearchTag { objectName: "tradeTypeChip"; text: card.modelData.tradeTypeDisplay; tone: card.typeTone; weight: 600 }
                Rectangle {
                    width: dateText.implicitWidth + DesignMetrics.w(16)
                    height: dateText.implicitHeight + DesignMetrics.w(6)
                    radius: DesignMetrics.w(6)
                    color: AppColors.container
                    AppText { id: dateText; anchors.centerIn: parent; text: card.modelData.dateDisplay; style: AppTextStyle.base.size(10).weight(500).textSecondary }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: rr.implicitHeight + DesignMetrics.w(16)
            radius: DesignMetrics.w(8)
            color: AppColors.container
            Column {
                id: rr
                anchors.centerIn: parent
                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Risk-Reward"; style: AppTextStyle.text10Regular.textTertiary }
                AppText { objectName: "riskReward"; anchors.horizontalCenter: parent.horizontalCenter; text: card.modelData.riskRewardRatio; style: AppTextStyle.base.size(16).weight(700).color(AppColors.brandGreen) }
            }
        }
        Repeater {
            model: [
                { title: "Minor Levels", support: ResearchFormat.rupees(card.modelData.minorSupport), resistance: ResearchFormat.rupees(card.modelData.minorResistance), alpha: 1 },
                { title: "Major Levels", support: ResearchFormat.rupees(card.modelData.majorSupport), resistance: ResearchFormat.rupees(card.modelData.majorResistance), alpha: 0.7 }
            ]
            delegate: Column {
                required property var modelData
                width: card.width - 2 * card.padding
                spacing: DesignMetrics.w(6)
                AppText { text: modelData.title; style: AppTextStyle.text12SemiBold.textPrimary }
                Row {
                    width: parent.width
                    Repeater {
                        model: [
                            { caption: "Support", value: modelData.support, tone: Qt.alpha(AppColors.gain, modelData.alpha) },
                            { caption: "Resistance", value: modelData.resistance, tone: Qt.alpha(AppColors.loss, modelData.alpha) }
                        ]
                        delegate: Column {
                            required property var modelData
                            width: parent.width / 2
                            AppText { text: modelData.caption; style: AppTextStyle.text10Regular.textTertiary }
                            AppText { text: modelData.value; style: AppTextStyle.base.size(14).weight(600).color(modelData.tone) }
                        }
                    }
                }
            }
        }
        AppText { visible: card.modelData.keyObservations !== ""; text: "Key Observations"; style: AppTextStyle.text12SemiBold.textPrimary }
        ResearchRemark {
            objectName: "keyObservations"
            text: card.modelData.keyObservations
            tint: Qt.alpha(AppColors.info, 0.1)
            textTone: AppColors.textPrimary
        }
    }
}
