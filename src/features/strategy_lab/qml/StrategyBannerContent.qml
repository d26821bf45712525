import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// What the banner says of one kind: its icon, heading and description, the
// description's room that of the longest of all kinds.
Item {
    id: content

    property var kind: ({ icon: "", title: "", description: "" })

    implicitHeight: Math.max(tile.height, texts.implicitHeight)

    Rectangle {
        id: tile
        width: DesignMetrics.w(40)
        height: width
        radius: DesignMetrics.w(11)
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
        AppIcon { anchors.centerIn: parent; name: content.kind.icon; size: DesignMetrics.sp(20); color: AppColors.brandGreen }
    }
    Column {
        id: texts
        x: tile.width + DesignMetrics.w(12)
        width: content.width - x
        spacing: DesignMetrics.w(3)
        AppText {
            objectName: "bannerTitle"
            width: parent.width
            text: content.kind.title
            elide: Text.ElideRight
            style: AppTextStyle.text15SemiBold.textPrimary
        }
        Item {
            width: parent.width
            height: reserved.implicitHeight
            AppText {
                objectName: "bannerDescription"
                width: parent.width
                text: content.kind.description
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.textSecondary
            }
            // Laid out, never seen: every kind's banner is as high as the longest text makes it.
            AppText {
                id: reserved
                width: parent.width
                opacity: 0
                Accessible.ignored: true
                text: StrategyLabKit.longestDescription
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }
}
