import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The results block: warnings, then the ratio, the two bars, the position,
// the charges and the two outcomes.
Column {
    id: block
    property var result: ({})
    required property Item page
    spacing: DesignMetrics.w(12)

    readonly property color ratingColour: page.toneColour(result.ratingTone ?? "loss")

    Repeater {
        model: block.result.warnings ?? []
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "warning" + index
            property string title: modelData.title
            property string message: modelData.text
            readonly property color tone: block.page.toneColour(modelData.tone)
            width: block.width
            height: warnColumn.implicitHeight + DesignMetrics.w(24)
            radius: DesignMetrics.w(10)
            color: AppColors.withOpacityFactor(tone, 0.1)
            border.color: AppColors.withOpacityFactor(tone, 0.3)
            AppIcon { id: warnIcon; x: DesignMetrics.w(12); y: DesignMetrics.w(12); name: "alert-triangle"; size: DesignMetrics.sp(18); color: parent.tone }
            Column {
                id: warnColumn
                x: warnIcon.x + warnIcon.width + DesignMetrics.w(10); y: DesignMetrics.w(12)
                width: parent.width - x - DesignMetrics.w(12)
                AppText { text: modelData.title; style: AppTextStyle.text14SemiBold.poppins.color(parent.parent.tone) }
                AppText { width: parent.width; wrapMode: Text.Wrap; text: modelData.text; style: AppTextStyle.text12Regular.poppins.textSecondary }
            }
        }
    }

    RrCard {
        width: block.width
        Item {
            width: parent.width; height: ratingPill.height
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Risk-Reward Ratio"; style: AppTextStyle.text14SemiBold.poppins.textPrimary }
            Rectangle {
                id: ratingPill
                anchors.right: parent.right
                width: ratingWord.implicitWidth + DesignMetrics.w(16); height: ratingWord.implicitHeight + DesignMetrics.w(6)
                radius: height / 2
                color: AppColors.withOpacityFactor(block.ratingColour, 0.15)
                AppText { id: ratingWord; objectName: "ratingWord"; anchors.centerIn: parent; text: block.result.rating ?? ""; style: AppTextStyle.text12SemiBold.poppins.color(block.ratingColour) }
            }
        }
        AppText { objectName: "ratioText"; anchors.horizontalCenter: parent.horizontalCenter; text: block.result.ratio ?? ""; style: AppTextStyle.text28Bold.poppins.color(block.ratingColour) }
        AppText { objectName: "ratingNote"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: block.result.note ?? ""; style: AppTextStyle.text13Regular.poppins.textSecondary }
    }

    RrCard {
        width: block.width
        Repeater {
            model: [["Risk (Loss)", "maxLoss", "riskFill", false], ["Reward (Profit)", "netProfit", "rewardFill", true]]
            delegate: Column {
                required property var modelData
                readonly property color tone: modelData[3] ? AppColors.brandGreen : AppColors.loss
                width: parent.width
                spacing: DesignMetrics.w(6)
                Item {
                    width: parent.width; height: barValue.implicitHeight
                    AppText { text: modelData[0]; style: AppTextStyle.text13Regular.poppins.textPrimary }
                    AppText { id: barValue; anchors.right: parent.right; text: block.result[modelData[1]] ?? ""; style: AppTextStyle.text13SemiBold.poppins.color(parent.parent.tone) }
                }
                Rectangle {
                    width: parent.width; height: DesignMetrics.w(8); radius: height / 2; color: AppColors.border
                    Rectangle {
                        objectName: modelData[2]
                        property real fill: block.result[modelData[2]] ?? 0
                        width: parent.width * fill; height: parent.height; radius: parent.radius; color: parent.parent.tone
                    }
                }
            }
        }
    }

    RrCard {
        width: block.width
        title: "Position Details"
        RrDetailRow { objectName: "recommendedShares"; width: parent.width; label: "Recommended Shares"; value: block.result.quantity ?? "" }
        RrDetailRow { width: parent.width; label: "Total Investment"; value: block.result.totalInvestment ?? "" }
        RrDetailRow { width: parent.width; label: "Risk Per Share"; value: block.result.riskPerShare ?? "" }
        RrDetailRow { width: parent.width; label: "Reward Per Share"; value: block.result.rewardPerShare ?? "" }
    }

    RrCard {
        width: block.width
        title: "Fees & Charges"
        RrDetailRow { objectName: "buyCommission"; width: parent.width; label: "Buy Commission"; subtitle: "Brokerage + SEBON + DP"; value: block.result.buyCommission ?? "" }
        RrDetailRow { objectName: "sellCommission"; width: parent.width; label: "Sell Commission (at target)"; subtitle: "Brokerage + SEBON + DP"; value: block.result.sellCommission ?? "" }
        RrDetailRow { objectName: "capitalGainsTax"; width: parent.width; label: "Capital Gains Tax (7.5%)"; subtitle: "On profit (short-term)"; value: block.result.capitalGainsTax ?? "" }
        RrDetailRow { objectName: "netProfitRow"; width: parent.width; label: "Net Profit (after all fees)"; value: block.result.netProfit ?? ""; highlighted: true }
    }

    RrCard {
        width: block.width
        title: "Outcome Summary"
        RrDetailRow { objectName: "ifStopHits"; width: parent.width; label: "If Stop Loss Hits"; subtitle: block.result.lossPill ?? ""; value: block.result.ifStopHits ?? ""; valueColour: AppColors.loss }
        RrDetailRow { objectName: "ifTargetHits"; width: parent.width; label: "If Target Hits"; subtitle: block.result.profitPill ?? ""; value: block.result.ifTargetHits ?? ""; valueColour: AppColors.brandGreen }
        AppText { width: parent.width; wrapMode: Text.Wrap; text: "* Profit shown is after all fees and 7.5% capital gains tax"; style: AppTextStyle.text11Regular.poppins.textTertiary }
    }
}
