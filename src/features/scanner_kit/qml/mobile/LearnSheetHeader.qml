import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The learn sheet's heading: the tool's icon tile, title and subtitle.
Item {
    id: header

    property var education: ({})

    implicitHeight: row.implicitHeight + DesignMetrics.w(2) + DesignMetrics.w(14)

    Row {
        id: row
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(2)
        width: header.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(12)
        Rectangle {
            id: tile
            width: DesignMetrics.w(44)
            height: DesignMetrics.w(44)
            radius: DesignMetrics.w(13)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
            AppIcon {
                anchors.centerIn: parent
                name: header.education.icon || ""
                size: DesignMetrics.sp(22)
                color: AppColors.brandGreen
            }
        }
        Column {
            width: row.width - tile.width - row.spacing
            spacing: DesignMetrics.w(3)
            AppText {
                objectName: "learnSheetTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                text: header.education.title || ""
                style: AppTextStyle.base.size(18).weight(700).textPrimary
            }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: header.education.subtitle || ""
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }
}
