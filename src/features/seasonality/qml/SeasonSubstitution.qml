import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Seasonality

// Shown when another target's figures stand in for the stock asked for.
Rectangle {
    id: notice

    property string symbol
    property string shown
    property string why

    readonly property color amber: "#F59E0B"

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(10)
    color: Qt.alpha(amber, 0.08)
    border.width: 1
    border.color: Qt.alpha(amber, 0.28)

    AppIcon {
        id: warn
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        name: "alert-triangle"
        size: DesignMetrics.sp(13)
        color: notice.amber
    }
    Column {
        id: column
        anchors.left: warn.right
        anchors.leftMargin: DesignMetrics.w(8)
        anchors.right: parent.right
        anchors.rightMargin: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        spacing: DesignMetrics.w(3)
        AppText {
            objectName: "seasonSubstitutionHead"
            width: parent.width
            text: "Showing " + notice.shown + ", not " + notice.symbol
            style: AppTextStyle.text11SemiBold
            color: notice.amber
            wrapMode: Text.WordWrap
        }
        AppText {
            objectName: "seasonSubstitutionWhy"
            width: parent.width
            text: notice.why.length > 0 ? SeasonKit.plainText(notice.why)
                                        : notice.symbol + " has too little history for month by month stats, so these are its sector numbers."
            style: AppTextStyle.text10Medium
            color: AppColors.textSecondary
            wrapMode: Text.WordWrap
            lineHeight: 1.4
        }
    }
}
