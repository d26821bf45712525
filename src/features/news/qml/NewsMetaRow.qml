import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.News

// Publisher badge, symbol chip, a dot and the relative time.
Row {
    property var item
    spacing: DesignMetrics.w(6)
    NewsSourceBadge {
        anchors.verticalCenter: parent.verticalCenter
        label: item ? item.sourceLabel : ""
        tint: item ? item.sourceColor : "#6366F1"
    }
    NewsSymbolChip {
        anchors.verticalCenter: parent.verticalCenter
        visible: item && item.symbol !== ""
        symbol: item ? item.symbol : ""
    }
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: "•"
        style: AppTextStyle.text10Regular.textTertiary
    }
    AppText {
        objectName: "newsTime"
        anchors.verticalCenter: parent.verticalCenter
        text: item ? NewsFormat.relative(item.publishedAt) : ""
        style: AppTextStyle.text10Regular.textTertiary
    }
}
