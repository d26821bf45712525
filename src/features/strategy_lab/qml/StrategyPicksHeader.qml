import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The title over a strategy's picks, by kind, with their count on a brand-green pill.
Row {
    id: header
    objectName: "picksHeader"

    property string kindKey
    property int count: 0
    readonly property string title: kindKey === "book-closure" ? "Dividend picks"
                                    : kindKey === "trend-pullback" || kindKey === "support-bounce" ? "Setups to watch"
                                    : "Stocks to hold"

    spacing: DesignMetrics.w(8)

    AppText {
        objectName: "picksTitle"
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        style: AppTextStyle.text16SemiBold.poppins.textPrimary
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(height, countText.implicitWidth + 2 * DesignMetrics.w(8))
        height: countText.implicitHeight + 2 * DesignMetrics.w(2)
        radius: height / 2
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
        AppText {
            id: countText
            objectName: "picksCount"
            anchors.centerIn: parent
            text: String(header.count)
            style: AppTextStyle.text12Bold.color(AppColors.brandGreen)
        }
    }
}
