import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A brand-green note: an icon, an optional title and its text.
Rectangle {
    id: note

    property string text
    property string icon: "info"
    property string title

    implicitWidth: parent ? parent.width : 320
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(12)
    color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.07)
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.22)

    Row {
        id: row
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: note.width - 2 * DesignMetrics.w(12)
        spacing: DesignMetrics.w(10)
        AppIcon {
            name: note.icon
            size: DesignMetrics.sp(16)
            color: AppColors.brandGreen
        }
        Column {
            width: row.width - DesignMetrics.sp(16) - row.spacing
            spacing: DesignMetrics.w(4)
            AppText {
                width: parent.width
                visible: note.title.length > 0
                text: note.title
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
            }
            AppText {
                objectName: "noteText"
                width: parent.width
                text: note.text
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.textSecondary.height(1.45)
            }
        }
    }
}
