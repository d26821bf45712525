import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One filter of the band pages: its icon and small label over the current
// value's short text and a chevron. A tap asks the page to offer the options.
Rectangle {
    id: chip

    property string icon
    property string label
    property string face
    property var tapAction: null

    implicitHeight: column.implicitHeight + DesignMetrics.w(16)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(8)
        width: chip.width - 2 * DesignMetrics.w(10)
        spacing: DesignMetrics.w(3)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(4)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: chip.icon; size: DesignMetrics.sp(11); color: AppColors.textTertiary }
            AppText {
                width: parent.width - DesignMetrics.w(16)
                elide: Text.ElideRight
                text: chip.label
                style: AppTextStyle.text10Medium.textTertiary
            }
        }
        Row {
            width: parent.width
            spacing: DesignMetrics.w(2)
            AppText {
                objectName: "coilChipFace"
                width: Math.min(implicitWidth, parent.width - DesignMetrics.w(16))
                elide: Text.ElideRight
                text: chip.face
                style: AppTextStyle.text12SemiBold.textPrimary
            }
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: DesignMetrics.sp(13); color: AppColors.textSecondary }
        }
    }
    TapHandler { onTapped: if (chip.tapAction) chip.tapAction() }
}
