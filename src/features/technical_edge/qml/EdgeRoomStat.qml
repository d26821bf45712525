import QtQuick
import Tessaron.Core
import Tessaron.Theme

// How far the price can move before it meets the nearest level.
Rectangle {
    id: room
    property string label
    property string pct
    property string price
    property color tone
    property string icon

    height: stats.height + DesignMetrics.w(16)
    radius: DesignMetrics.w(10)
    color: Qt.alpha(tone, 0.08)
    border.width: 1
    border.color: Qt.alpha(tone, 0.22)

    Row {
        x: DesignMetrics.w(10)
        anchors.verticalCenter: parent.verticalCenter
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: room.icon; size: DesignMetrics.sp(15); color: room.tone }
        Column {
            id: stats
            AppText { text: room.label; style: AppTextStyle.text10Medium.textTertiary }
            AppText { objectName: "roomPct"; text: room.pct; style: AppTextStyle.text13Bold.color(room.tone) }
            AppText { objectName: "roomPrice"; text: room.price; style: AppTextStyle.text10Medium.textTertiary }
        }
    }
}
