import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A tinted note of the learn sheet ("New to this", "If you trade these").
Rectangle {
    id: note

    property string icon
    property string title
    property string body
    property color tint: AppColors.brandGreen

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(14)
    color: AppColors.withOpacityFactor(tint, 0.08)
    border.width: 1
    border.color: AppColors.withOpacityFactor(tint, 0.24)

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: note.width - 2 * DesignMetrics.w(14)
        Row {
            spacing: DesignMetrics.w(7)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: note.icon
                size: DesignMetrics.sp(15)
                color: note.tint
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: note.title
                style: AppTextStyle.text13SemiBold.color(note.tint)
            }
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        AppText {
            width: column.width
            wrapMode: Text.WordWrap
            text: note.body
            style: AppTextStyle.text13Medium.textSecondary.height(1.5)
        }
    }
}
