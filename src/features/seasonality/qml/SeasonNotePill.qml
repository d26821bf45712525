import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small tinted note: an icon and a few words, no tap action.
Rectangle {
    id: pill

    property string text
    property string icon
    property color tint: AppColors.brandGreen

    implicitWidth: row.implicitWidth + DesignMetrics.w(14)
    implicitHeight: row.implicitHeight + DesignMetrics.w(6)
    radius: DesignMetrics.w(6)
    color: Qt.alpha(tint, 0.12)
    border.width: 1
    border.color: Qt.alpha(tint, 0.3)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: pill.icon; size: DesignMetrics.sp(10); color: pill.tint }
        AppText { anchors.verticalCenter: parent.verticalCenter; text: pill.text; style: AppTextStyle.text10Medium; color: pill.tint }
    }
}
