import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.News

// Publisher badge, symbol chip, a dot and the relative time; on a narrow
// card the badge gives way, its label cut short.
Row {
    id: meta
    property var item
    width: parent ? parent.width : implicitWidth
    spacing: DesignMetrics.w(6)
    NewsSourceBadge {
        objectName: "newsMetaBadge"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, meta.width - (chip.visible ? chip.width + meta.spacing : 0)
                                    - dot.width - time.width - 2 * meta.spacing))
        label: item ? item.sourceLabel : ""
        tint: item ? item.sourceColor : "#6366F1"
    }
    NewsSymbolChip {
        id: chip
        anchors.verticalCenter: parent.verticalCenter
        visible: !!item && item.symbol !== ""
        symbol: item ? item.symbol : ""
    }
    AppText {
        id: dot
        anchors.verticalCenter: parent.verticalCenter
        text: "•"
        style: AppTextStyle.text10Regular.textTertiary
    }
    AppText {
        id: time
        objectName: "newsTime"
        anchors.verticalCenter: parent.verticalCenter
        text: item ? NewsFormat.relative(item.publishedAt) : ""
        style: AppTextStyle.text10Regular.textTertiary
    }
}
