import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One filter select of the trendline page: the icon and caption over the
// current value's text and a chevron; a tap opens its menu.
Rectangle {
    id: select

    property string icon
    property string caption
    property string value
    property var tapAction: null

    implicitHeight: 46
    radius: DesignMetrics.w(12)
    color: AppColors.surface
    border.color: AppColors.border

    Column {
        x: DesignMetrics.w(12)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - DesignMetrics.w(10)
        spacing: DesignMetrics.w(2)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(4)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: select.icon; size: DesignMetrics.sp(11); color: AppColors.textTertiary }
            AppText {
                objectName: "selectCaption"
                width: parent.width - DesignMetrics.sp(11) - parent.spacing
                elide: Text.ElideRight
                maximumLineCount: 1
                text: select.caption
                style: AppTextStyle.text10Regular.size(DesignMetrics.sp(9)).textTertiary
            }
        }
        Row {
            width: parent.width
            spacing: DesignMetrics.w(4)
            AppText {
                objectName: "selectValue"
                width: Math.min(implicitWidth, parent.width - DesignMetrics.sp(14) - parent.spacing)
                elide: Text.ElideRight
                maximumLineCount: 1
                text: select.value
                style: AppTextStyle.text13SemiBold.textPrimary
            }
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: DesignMetrics.sp(14); color: AppColors.textTertiary }
        }
    }
    TapHandler { onTapped: if (select.tapAction) select.tapAction() }
}
