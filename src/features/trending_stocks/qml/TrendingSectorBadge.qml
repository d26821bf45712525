import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TrendingStocks

// The short sector name in a neutral pill.
Rectangle {
    id: badge

    property string sector
    property real maxWidth: 140

    implicitWidth: Math.min(maxWidth, label.implicitWidth + DesignMetrics.w(12))
    implicitHeight: label.implicitHeight + DesignMetrics.w(4)
    radius: DesignMetrics.w(6)
    color: Qt.rgba(AppColors.textTertiary.r, AppColors.textTertiary.g, AppColors.textTertiary.b, 0.12)

    AppText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, badge.maxWidth - DesignMetrics.w(12))
        text: TrendingWords.shortSector(badge.sector)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        style: AppTextStyle.text10Medium.textSecondary
    }
}
