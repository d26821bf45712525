import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A compact select chip: the icon, the current value's face and a chevron.
Rectangle {
    id: select

    property string icon
    property string face
    property var tapAction: null

    implicitWidth: chipRow.implicitWidth + DesignMetrics.w(20)
    implicitHeight: DesignMetrics.w(36)
    radius: DesignMetrics.w(10)
    color: AppColors.surface
    border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.35)

    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: select.icon; size: DesignMetrics.sp(14); color: AppColors.brandGreen }
        AppText { objectName: "channelSelectFace"; anchors.verticalCenter: parent.verticalCenter; text: select.face; style: AppTextStyle.text12Medium.textPrimary }
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: DesignMetrics.sp(13); color: AppColors.textTertiary }
    }
    TapHandler { onTapped: if (select.tapAction) select.tapAction() }
}
