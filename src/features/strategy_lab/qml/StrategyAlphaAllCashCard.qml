import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The plan holds nothing: why all the money waits in cash.
StrategyAlphaCard {
    id: card
    objectName: "allCashCard"

    property bool riskOn: false

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: DesignMetrics.w(52)
        height: width
        radius: width / 2
        color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.14)
        AppIcon { anchors.centerIn: parent; name: "banknote"; size: DesignMetrics.sp(24); color: AppColors.textTertiary }
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Nothing to buy today"
        style: AppTextStyle.text15SemiBold.textPrimary
    }
    AppText {
        objectName: "allCashText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: card.riskOn ? "There are no strong picks right now, so the plan keeps all the money in cash and waits for a better chance."
                          : "The market is weak, so the plan keeps all the money safe in cash. Waiting like this is part of the strategy, not a mistake."
        wrapMode: Text.WordWrap
        style: AppTextStyle.text13Regular.textSecondary
    }
}
